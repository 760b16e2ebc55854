/*
 * Decodes UTF-8 strictly, one sequence per call of decodeUtf8; Utf8Reader::next adds the recovery
 * that turns malformed bytes into replacement characters. A length of 0 is how the first reports
 * failure to the second.
 */
#include "core/Utf8Reader.h"

#include <cstdint>

namespace orbitra {

namespace {

bool isContinuation(uint8_t byte) { return (byte & 0xC0u) == 0x80u; }

// The sequence length a lead byte announces, or 0 for a byte that cannot lead one.
std::size_t announcedLength(uint8_t lead) {
    if (lead < 0x80u) {
        return 1;
    }
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    return lead >= 0xF0u && lead <= 0xF4u ? 4 : 0;
}

}  // namespace

Utf8Step decodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    const std::size_t length = announcedLength(lead);
    if (length <= 1 || at + length > text.size()) {
        return {lead, length == 1 ? std::size_t{1} : std::size_t{0}};
    }
    // The smallest code point each length may carry: shorter forms are overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Keeps the lead's payload bits: five, four or three for lengths 2, 3 and 4. E2 82 AC starts
    // as 2, becomes 0x82 and ends as 0x20AC.
    char32_t value = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<uint8_t>(text[at + i]);
        if (!isContinuation(byte)) {
            return {};
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800u && value <= 0xDFFFu;
    if (value < kSmallest[length] || value > 0x10FFFFu || surrogate) {
        return {};
    }
    return {value, length};
}

bool Utf8Reader::next(char32_t& codepoint) {
    if (pos_ >= text_.size()) {
        return false;
    }
    const Utf8Step step = decodeUtf8(text_, pos_);
    codepoint = step.length == 0 ? kReplacement : step.codepoint;
    // Moving on by one byte lets the walk recover: E2 82 41 reads as two replacements, then 'A'.
    pos_ += step.length == 0 ? 1 : step.length;
    return true;
}

}  // namespace orbitra
