/*
 * Loads a whole font file into memory and checks its header and table directory before handing the
 * bytes over. Any failure to open, read or validate ends in an EngineError, so a caller that gets
 * a result has a file whose listed tables all end within it.
 */
#include "ui/FontFile.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

// The caller must make sure that four bytes exist from `at`.
uint32_t bigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

bool tablesLieInFile(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kRecord = 16;
    if (bytes.size() < kHeader) {
        return false;
    }
    const uint32_t version = bigEndian32(bytes, 0);
    if (version != 0x00010000u && version != 0x74727565u /* 'true' */ && version != 0x4F54544Fu /* 'OTTO' */) {
        return false;
    }
    const std::size_t tables = (std::size_t{bytes[4]} << 8) | bytes[5];
    // The directory itself must fit before its records are read: 17 tables need 12 + 17 * 16 = 284
    // bytes.
    if (tables == 0 || kHeader + tables * kRecord > bytes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = kHeader + i * kRecord;
        // Summed in 64 bits, since offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32
        // bits and pass.
        const uint64_t end = uint64_t{bigEndian32(bytes, record + 8)} + bigEndian32(bytes, record + 12);
        if (end > bytes.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<unsigned char> readFontFile(const std::filesystem::path& path) {
    // Opened at the end so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        throw EngineError("cannot open the font file " + path.string());
    }
    const std::streamoff size = in.tellg();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size > 0 ? size : 0));
    in.seekg(0);
    // The stream reads chars; the font's bytes are the same storage seen unsigned.
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw EngineError("cannot read the font file " + path.string());
    }
    if (!tablesLieInFile(bytes)) {
        throw EngineError(path.string() + " is not a TrueType font");
    }
    return bytes;
}

}  // namespace orbitra
