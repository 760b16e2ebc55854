#pragma once

#include <cstddef>
#include <string_view>

namespace orbitra {

// Walks UTF-8 text one code point at a time. A malformed, overlong or truncated sequence reads
// as one U+FFFD for its first byte, so bad text still shows (as a fallback glyph) and never
// stops the walk.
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
