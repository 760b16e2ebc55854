#pragma once

#include <cstddef>
#include <string_view>

namespace orbitra {

// The offset of the first byte that keeps `text` from being UTF-8 text: a malformed, overlong or
// surrogate sequence, or a control character other than tab, carriage return and line feed.
// npos when the whole text is fine.
std::size_t findBadTextByte(std::string_view text);

// The text without a leading UTF-8 byte order mark.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace orbitra
