#include "data/Utf8Text.h"

#include <array>
#include <cstdint>

namespace orbitra {

namespace {

bool isContinuation(uint8_t byte) { return (byte & 0xC0u) == 0x80u; }

// Which single bytes are text by themselves: printable ASCII, tab, carriage return and line feed.
constexpr auto kAsciiText = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0x20; byte < 0x7F; ++byte) {
        table[byte] = true;
    }
    table['\t'] = table['\n'] = table['\r'] = true;
    return table;
}();

// The length of the well-formed multi-byte sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    std::size_t length = 0;
    uint32_t codePoint = 0;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<uint8_t>(text[at + i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    const bool overlong = (length == 3 && codePoint < 0x800u) || (length == 4 && codePoint < 0x10000u);
    const bool surrogate = codePoint >= 0xD800u && codePoint <= 0xDFFFu;
    const bool control = codePoint >= 0x80u && codePoint <= 0x9Fu;
    return overlong || surrogate || control || codePoint > 0x10FFFFu ? 0 : length;
}

}  // namespace

std::size_t findBadTextByte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if (kAsciiText[byte]) {
            ++at;
            continue;
        }
        const std::size_t length = byte >= 0x80u ? sequenceLength(text, at) : 0;
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace orbitra
