#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbitra {

// Number text for data files, the runner and messages: written and read the same way on every
// toolchain, whatever the locale, without floating-point <charconv> (the web toolchain lacks it).

// The shortest text that reads back as the same number, in the shorter of fixed and scientific
// notation, fixed on a tie: 0.5, 1e-05, 120, 1e+05, -0, inf, nan.
std::string numberText(float number);
std::string numberText(double number);

// The length of the longest decimal number at the start of `text`, 0 if none: an optional '-',
// digits with an optional '.' (at least one digit: 5, 0.5, .5, 5.), and an optional exponent
// (1e-3, 2.5E+4). No spaces, '+' sign, hexadecimal, inf or nan.
std::size_t numberLength(std::string_view text);

enum class NumberStatus { Ok, NotANumber, OutOfRange };

// Reads `text` as a whole decimal number (see numberLength) into `out`, left untouched unless Ok.
// Out of range: too large for a float, or so small that it would read as zero.
NumberStatus parseNumber(std::string_view text, float& out);

}  // namespace orbitra
