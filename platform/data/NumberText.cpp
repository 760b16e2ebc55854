#include "data/NumberText.h"

#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace orbitra {

namespace {

// printf and strtod take the decimal point from the locale; number text always uses '.'.
class ClassicLocale {
public:
    ClassicLocale() : previous_(uselocale(classic())) {}
    ~ClassicLocale() { uselocale(previous_); }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    static locale_t classic() {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
        return locale;
    }

    locale_t previous_;
};

template <class T>
T readBack(const std::string& text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text.c_str(), nullptr);
    } else {
        return std::strtod(text.c_str(), nullptr);
    }
}

// A positive number as significant digits: digits[0].digits[1...] × 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;

    std::string scientific() const {
        std::string text(1, digits[0]);
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        const std::string power = std::to_string(std::abs(exponent));
        text += exponent < 0 ? "e-" : "e+";
        text.append(2 - std::min<std::size_t>(power.size(), 2), '0');  // at least two digits
        return text + power;
    }

    bool whole() const { return static_cast<int>(digits.size()) <= exponent + 1; }

    // Fixed notation of a number that is not whole.
    std::string fixed() const {
        std::string text;
        if (exponent < 0) {
            text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        } else {
            const auto point = static_cast<std::size_t>(exponent + 1);
            text.append(digits, 0, point).append(1, '.').append(digits, point);
        }
        return text;
    }

    // The next number up with as many digits.
    Decimal above() const {
        Decimal next = *this;
        std::size_t i = next.digits.size();
        while (i > 0 && next.digits[i - 1] == '9') {
            next.digits[--i] = '0';
        }
        if (i == 0) {
            next.digits[0] = '1';
            ++next.exponent;
        } else {
            ++next.digits[i - 1];
        }
        return next;
    }

    // The next number down with as many digits.
    Decimal below() const {
        Decimal next = *this;
        std::size_t i = next.digits.size();
        while (next.digits[i - 1] == '0') {
            next.digits[--i] = '9';
        }
        --next.digits[i - 1];
        if (next.digits[0] == '0') {
            next.digits.erase(0, 1);
            next.digits += '9';
            --next.exponent;
        }
        return next;
    }
};

// `magnitude` (finite, positive) correctly rounded to `count` significant digits.
Decimal rounded(double magnitude, int count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    const std::string_view printed(text);
    const std::size_t e = printed.find('e');
    Decimal decimal;
    decimal.digits.assign(1, text[0]);
    if (e > 1) {
        decimal.digits.append(text + 2, e - 2);  // after the point
    }
    const char* power = text + e + (printed[e + 1] == '+' ? 2 : 1);
    std::from_chars(power, text + printed.size(), decimal.exponent);
    return decimal;
}

// The fewest digits that read back as `magnitude` (finite, positive), the closest such on a choice.
// Near a power of two the gap to the next number below is half the gap above, so the correctly
// rounded digits can miss while a neighbour with as many digits reads back.
template <class T>
Decimal shortestDigits(T magnitude) {
    const auto readsBack = [magnitude](const Decimal& d) { return readBack<T>(d.scientific()) == magnitude; };
    for (int count = 1;; ++count) {
        Decimal closest = rounded(static_cast<double>(magnitude), count);
        if (readsBack(closest) || count == std::numeric_limits<T>::max_digits10) {
            return closest;
        }
        for (const Decimal& neighbour : {closest.above(), closest.below()}) {
            if (readsBack(neighbour)) {
                return neighbour;
            }
        }
    }
}

std::string wholeText(double whole) {
    char text[std::numeric_limits<double>::max_exponent10 + 8];
    const int size = std::snprintf(text, sizeof text, "%.0f", whole);
    return std::string(text, static_cast<std::size_t>(size));
}

template <class T>
std::string shortestText(T number) {
    const std::string sign = std::signbit(number) ? "-" : "";
    if (std::isnan(number)) {
        return sign + "nan";
    }
    if (std::isinf(number)) {
        return sign + "inf";
    }
    if (number == 0) {
        return sign + "0";
    }
    const ClassicLocale classic;
    const T magnitude = std::fabs(number);
    const Decimal decimal = shortestDigits(magnitude);
    // A whole number is written in full, as printf's %f would: 190944592, not 190944590.
    const std::string fixed = decimal.whole() ? wholeText(static_cast<double>(magnitude)) : decimal.fixed();
    const std::string scientific = decimal.scientific();
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One pass over a number's text (see numberLength): where it ends and, while its digits make at
// most 2^24 and its power of ten stays small, its value as digits × 10^power.
class NumberScan {
public:
    explicit NumberScan(std::string_view text) : text_(text) {
        negative_ = at('-');
        const std::size_t whole = takeDigits(false);
        const std::size_t fraction = at('.') ? takeDigits(true) : 0;
        if (whole + fraction == 0) {
            return;
        }
        length_ = pos_;
        if (at('e') || at('E')) {
            takeExponent();
        }
    }

    std::size_t length() const { return length_; }
    bool anyNonZeroDigit() const { return nonZero_; }

    // The value, when it is exact: the digits (at most 2^24) and the power of ten (within 10^±10)
    // are exact floats, so one multiplication or division rounds as strtof would.
    bool exactValue(float& out) const {
        static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round each operation to float");
        static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        if (!fits_ || power_ < -kMaxPower || power_ > kMaxPower) {
            return false;
        }
        const auto digits = static_cast<float>(digits_);
        const float value = power_ < 0 ? digits / kPowersOfTen[-power_] : digits * kPowersOfTen[power_];
        out = negative_ ? -value : value;
        return true;
    }

private:
    static constexpr uint32_t kMaxDigits = uint32_t{1} << 24;
    static constexpr int kMaxPower = 10;

    bool at(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::size_t takeDigits(bool fraction) {
        const std::size_t start = pos_;
        int pendingZeros = 0;  // a fraction's trailing zeros change nothing: 58.500000 is 58.5
        for (; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_) {
            const auto digit = static_cast<uint32_t>(text_[pos_] - '0');
            if (fraction && digit == 0) {
                ++pendingZeros;
                continue;
            }
            for (; pendingZeros > 0; --pendingZeros) {
                append(0, fraction);
            }
            append(digit, fraction);
        }
        return pos_ - start;
    }

    void append(uint32_t digit, bool fraction) {
        nonZero_ = nonZero_ || digit != 0;
        fits_ = fits_ && digits_ <= (kMaxDigits - digit) / 10;
        digits_ = fits_ ? digits_ * 10 + digit : digits_;
        power_ -= fraction ? 1 : 0;
    }

    void takeExponent() {
        const bool below = at('-');
        if (!below) {
            at('+');
        }
        int written = 0;
        const std::size_t start = pos_;
        for (; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_) {
            written = std::min(written * 10 + (text_[pos_] - '0'), 10 * kMaxPower);  // beyond that, strtof decides
        }
        if (pos_ > start) {
            length_ = pos_;
            power_ += below ? -written : written;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t length_ = 0;
    bool negative_ = false;
    bool nonZero_ = false;
    bool fits_ = true;
    uint32_t digits_ = 0;
    int power_ = 0;
};

}  // namespace

std::string numberText(float number) { return shortestText(number); }

std::string numberText(double number) { return shortestText(number); }

std::size_t numberLength(std::string_view text) { return NumberScan(text).length(); }

NumberStatus parseNumber(std::string_view text, float& out) {
    const NumberScan scan(text);
    if (text.empty() || scan.length() != text.size()) {
        return NumberStatus::NotANumber;
    }
    if (scan.exactValue(out)) {
        return NumberStatus::Ok;
    }
    const std::string copy(text);  // strtof needs the end marked
    float value = 0.0f;
    {
        const ClassicLocale classic;
        value = std::strtof(copy.c_str(), nullptr);
    }
    if (std::isinf(value) || (value == 0.0f && scan.anyNonZeroDigit())) {
        return NumberStatus::OutOfRange;
    }
    out = value;
    return NumberStatus::Ok;
}

}  // namespace orbitra
