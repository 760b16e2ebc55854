/*
 * Loads a data file whole, as bytes, and lets it through only as UTF-8 text. Both entry points end
 * in checkedText, so bad bytes are reported the same way.
 */
#include "data/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "data/DataError.h"
#include "data/Utf8Text.h"

namespace orbitra {

namespace {

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

}  // namespace

std::string readTextFile(const std::filesystem::path& path, const std::string& label) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream's position is the file's size; -1 marks a file that did not
    // open. An empty file gives 0 and passes as empty text.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size < 0 || !in.seekg(0) || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw DataError(label, 0, "cannot be read");
    }
    return checkedText(std::move(text), label);
}

std::string checkedText(std::string text, const std::string& label) {
    text.erase(0, text.size() - withoutByteOrderMark(text).size());
    const std::size_t bad = findBadTextByte(text);
    if (bad != std::string::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        throw DataError(label, static_cast<int>(line),
                        "not UTF-8 text (byte " + hexByte(static_cast<unsigned char>(text[bad])) + ")");
    }
    return text;
}

}  // namespace orbitra
