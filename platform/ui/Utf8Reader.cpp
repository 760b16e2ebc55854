/*
 * Decodes a sequence from its lead byte and moves past the continuation bytes only once the whole
 * sequence has proved valid. After a failure the walk resumes at the byte after the lead, so a
 * cut-off E2 82 reads as two replacements.
 */
#include "ui/Utf8Reader.h"

namespace orbitra {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

bool Utf8Reader::next(char32_t& codepoint) {
    if (pos_ >= text_.size()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text_[pos_]);
    ++pos_;
    if (lead < 0x80u) {
        codepoint = lead;
        return true;
    }
    // Sequence length and the smallest code point it may carry (shorter forms are overlong).
    const int extra = lead >= 0xF0u ? 3 : (lead >= 0xE0u ? 2 : (lead >= 0xC0u ? 1 : -1));
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Set beforehand, so each early return below reports a replacement.
    codepoint = kReplacement;
    if (extra < 0 || lead >= 0xF8u || pos_ + static_cast<std::size_t>(extra) > text_.size()) {
        return true;
    }
    // Keeps the lead's 5, 4 or 3 payload bits. For C3 A9 that is 3, then 3 << 6 | 0x29 gives
    // U+00E9.
    char32_t value = lead & (0x3Fu >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto byte = static_cast<unsigned char>(text_[pos_ + static_cast<std::size_t>(i)]);
        if (!isContinuation(byte)) {
            return true;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < kSmallest[extra] || value > 0x10FFFF || surrogate) {
        return true;
    }
    pos_ += static_cast<std::size_t>(extra);
    codepoint = value;
    return true;
}

}  // namespace orbitra
