#include "data/Utf8Text.h"

#include <array>
#include <cstdint>

#include "core/Utf8Reader.h"

namespace orbitra {

namespace {

// Which single bytes are text by themselves: printable ASCII, tab, carriage return and line feed.
constexpr auto kAsciiText = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0x20; byte < 0x7F; ++byte) {
        table[byte] = true;
    }
    table['\t'] = table['\n'] = table['\r'] = true;
    return table;
}();

// C1 control characters decode fine but are no text.
bool isControl(char32_t codepoint) { return codepoint >= 0x80u && codepoint <= 0x9Fu; }

}  // namespace

std::size_t findBadTextByte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if (kAsciiText[byte]) {
            ++at;
            continue;
        }
        const Utf8Step step = byte >= 0x80u ? decodeUtf8(text, at) : Utf8Step{};
        if (step.length == 0 || isControl(step.codepoint)) {
            return at;
        }
        at += step.length;
    }
    return std::string_view::npos;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace orbitra
