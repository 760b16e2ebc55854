// oneLine: messages made safe to print as one line.

#include "data/MessageText.h"

#include <cstdint>

#include "core/Utf8Reader.h"

namespace orbitra {

namespace {

void appendHexByte(std::string& out, uint8_t byte) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out += "\\x";
    out += kHexDigits[byte >> 4U];
    out += kHexDigits[byte & 0xFU];
}

// The short escape of a control character that has one, else nullptr.
const char* namedEscape(uint8_t byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return nullptr;
    }
}

// Bidirectional controls (embeddings, overrides, isolates, the marks) reorder what a terminal
// shows: a name quoting U+202E could make a message read as something else.
bool reordersText(uint32_t codepoint) {
    return codepoint == 0x200EU || codepoint == 0x200FU || (codepoint >= 0x202AU && codepoint <= 0x202EU) ||
           (codepoint >= 0x2066U && codepoint <= 0x2069U);
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if (byte >= 0x20U && byte < 0x7FU) {
            out += text[at++];
            continue;
        }
        if (const char* escape = namedEscape(byte)) {
            out += escape;
            ++at;
            continue;
        }
        const Utf8Step step = byte >= 0x80U ? decodeUtf8(text, at) : Utf8Step{};
        const bool isC1 = step.codepoint >= 0x80U && step.codepoint <= 0x9FU;
        if (step.length == 0 || isC1 || reordersText(step.codepoint)) {
            const std::size_t bad = step.length == 0 ? 1 : step.length;
            for (std::size_t i = 0; i < bad; ++i) {
                appendHexByte(out, static_cast<uint8_t>(text[at + i]));
            }
            at += bad;
            continue;
        }
        out.append(text.substr(at, step.length));
        at += step.length;
    }
    return out;
}

}  // namespace orbitra
