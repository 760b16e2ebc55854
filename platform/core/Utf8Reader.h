#pragma once

// UTF-8 decoding, once for the whole engine: the data files' text check and the text renderer's
// walk over code points both step through text with decodeUtf8.

#include <cstddef>
#include <string_view>

namespace orbitra {

// One step through UTF-8 text: the code point that starts at a byte and its length in bytes.
struct Utf8Step {
    char32_t codepoint = 0;
    // 0 when the bytes there are no well-formed sequence: a stray continuation byte, a truncated,
    // overlong or surrogate sequence, or one beyond U+10FFFF.
    std::size_t length = 0;
};

// Decodes the sequence that starts at `at` (which must be inside `text`).
Utf8Step decodeUtf8(std::string_view text, std::size_t at);

// Walks UTF-8 text one code point at a time. A malformed sequence reads as one U+FFFD for its
// first byte, so bad text still shows (as a fallback glyph) and never stops the walk.
class Utf8Reader {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    explicit Utf8Reader(std::string_view text) : text_(text) {}

    // The next code point, or false at the end.
    bool next(char32_t& codepoint);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace orbitra
