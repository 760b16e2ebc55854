#include "data/AssetHash.h"

#include "core/Fnv1a.h"

namespace orbitra {

namespace {

bool commentOnly(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

}  // namespace

// Eight bytes (little-endian) at a step, then the rest a byte at a time: FNV-1a's step over words
// costs a loaded file an eighth of the multiplications.
void AssetHash::mix(std::string_view bytes) {
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        uint64_t word = 0;
        for (std::size_t byte = 8; byte-- > 0;) {
            word = (word << 8) | static_cast<unsigned char>(bytes[at + byte]);
        }
        hash_ = (hash_ ^ word) * kFnv1aPrime;
    }
    hash_ = fnv1a(bytes.substr(at), hash_);
}

void AssetHash::add(std::string_view label, std::string_view text) {
    mix(label);
    mix(std::string_view("\0", 1));
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!commentOnly(line)) {
            mix(line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        mix("\n");
        text.remove_prefix(end + 1);
    }
    mix(std::string_view("\0", 1));
}

std::string AssetHash::hex(uint64_t hash) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[hash & 0xFu];
        hash >>= 4;
    }
    return text;
}

}  // namespace orbitra
