/*
 * Pins down how numbers turn into text and back. Each float in the table is printed, compared with
 * its expected digits, then parsed again and compared bit by bit, so printing and parsing are held
 * to each other. Further tests cover doubles, the accepted and refused spellings, values outside a
 * float's range, and how far a number reaches inside longer text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "data/NumberText.h"

namespace orbitra::test {
namespace {

// Compares bits because `==` takes `-0` and `0` as equal and would hide a lost sign.
bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// A value and the exact text it must print as; the same text must read back to the same bits.
struct FloatCase {
    float value;
    const char* text;
};

// The digits every toolchain must print: the shortest that read back, the shorter notation.
const FloatCase kFloats[] = {
    {0.1f, "0.1"},
    {0.3f, "0.3"},
    {1.0f / 3.0f, "0.33333334"},
    {0.5f, "0.5"},
    {-2.0f, "-2"},
    {2.5f, "2.5"},
    {1e-7f, "1e-07"},
    {1e-5f, "1e-05"},
    {1e-4f, "1e-04"},
    {0.001f, "0.001"},
    {3.4028235e38f, "3.4028235e+38"},
    {-0.0f, "-0"},
    {0.0f, "0"},
    {std::numeric_limits<float>::denorm_min(), "1e-45"},
    {0x1.fffffcp-127f, "1.1754942e-38"},  // the largest denormal
    {std::numeric_limits<float>::min(), "1.1754944e-38"},
    {1.0000001f, "1.0000001"},
    {0x1.4a4308p-7f, "0.0100787915"},  // reads back only with 9 digits
    {0x1p-96f, "1.2621775e-29"},       // powers of two whose rounded digits miss: the neighbour reads back
    {0x1p87f, "1.5474251e+26"},
    {120.0f, "120"},
    {100.0f, "100"},
    {1000.0f, "1000"},
    {10000.0f, "10000"},  // as long as 1e+04: fixed wins a tie
    {100000.0f, "1e+05"},
    {123456.0f, "123456"},
    {1234567.0f, "1234567"},
    {16777216.0f, "16777216"},
    {123456789.0f, "123456792"},  // a whole number is written in full
    {65504.0f, "65504"},
    {1e10f, "1e+10"},
    {1e21f, "1e+21"},
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, PrintsTheShortestDigitsThatReadBack) {
    const FloatCase c = GetParam();
    EXPECT_EQ(numberText(c.value), c.text);
    // Starts from a number that is not in the table, so a parse that reports success without
    // writing is noticed.
    float back = 42.0f;
    ASSERT_EQ(parseNumber(c.text, back), NumberStatus::Ok) << c.text;
    EXPECT_TRUE(sameBits(back, c.value)) << c.text << " read back as " << numberText(back);
}
INSTANTIATE_TEST_SUITE_P(Table, FloatTextTest, ::testing::ValuesIn(kFloats));

TEST(NumberText, DoublesPrintTheirShortestDigits) {
    // The shorter notation wins here too, and fixed wins a tie: `0.000123` and `1.23e-04` both
    // take eight characters, so the first is printed.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {1e23, "1e+23"},
        {123456789.0, "123456789"},
        {9007199254740992.0, "9007199254740992"},
        {0.000123, "0.000123"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberText(value), text);
    }
}

// These names are for printing only; `parseNumber` refuses all three.
TEST(NumberText, NumbersBeyondTheFiniteAreNamed) {
    EXPECT_EQ(numberText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(numberText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(NumberText, ReadsEveryFormOfADecimalNumber) {
    // Digits may be missing on one side of the point, but not on both. `0e999` is plain zero
    // despite its huge exponent, `1e-40` is accepted as a denormal, and the 30-digit number is
    // rounded to the nearest float.
    const std::pair<const char*, float> cases[] = {
        {"5", 5.0f},
        {"5.", 5.0f},
        {".5", 0.5f},
        {"-.5", -0.5f},
        {"5.e3", 5000.0f},
        {"1E5", 1e5f},
        {"1e+5", 1e5f},
        {"2.5e-3", 2.5e-3f},
        {"00012", 12.0f},
        {"0e999", 0.0f},
        {"1e-40", 1e-40f},
        {"3.4028235e38", 3.4028235e38f},
        {"123456789012345678901234567890", 1.2345679e29f},
    };
    for (const auto& [text, expected] : cases) {
        float out = 42.0f;
        ASSERT_EQ(parseNumber(text, out), NumberStatus::Ok) << text;
        EXPECT_TRUE(sameBits(out, expected)) << text << " read as " << numberText(out);
    }
    float zero = 42.0f;
    ASSERT_EQ(parseNumber("-0", zero), NumberStatus::Ok);
    // `-0 == 0` holds, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(zero));
}

TEST(NumberText, RefusesWhatIsNotAWholeDecimalNumber) {
    // The whole text must be the number: blanks, suffixes and hexadecimal are refused. A plus sign
    // is allowed in an exponent, as in `1e+5`, but not in front.
    for (const char* text : {"", "-", ".", "-.", "+1", " 1", "1 ", "0x10", "inf", "-inf", "nan", "1e", "1e+", "e5",
                             "1,5", "1.5.2", "--1", "1e5.5", "5f"}) {
        float out = 42.0f;
        EXPECT_EQ(parseNumber(text, out), NumberStatus::NotANumber) << '"' << text << '"';
        // A refused text must leave the caller's value untouched.
        EXPECT_EQ(out, 42.0f) << text;
    }
}

TEST(NumberText, NumbersAFloatCannotHoldAreOutOfRange) {
    // Covers both ends. `3.4028236e38` lies just past what still rounds to the largest float, and
    // `-7e-46` is a little under half the smallest denormal, so it would round to zero; that is an
    // error, not a silent zero.
    for (const char* text :
         {"1e39", "3.4028236e38", "-1e999", "1e-50", "-7e-46", "0.0000000000000000000000000000000000000000000001"}) {
        float out = 42.0f;
        EXPECT_EQ(parseNumber(text, out), NumberStatus::OutOfRange) << text;
        EXPECT_EQ(out, 42.0f) << text;
    }
}

TEST(NumberText, TheLengthOfANumberStopsWhereItsGrammarDoes) {
    // An exponent counts only once it has a digit: `1e+` stops after `1`, while `1e-3x` gives 4. A
    // result of 0 means that no number starts there.
    const std::pair<const char*, std::size_t> cases[] = {
        {"12)", 2}, {"-0.5,", 4}, {"1e", 1}, {"1e+", 1}, {"1e-3x", 4}, {"5.e3", 4}, {"-", 0}, {".x", 0}, {"+1", 0},
    };
    for (const auto& [text, length] : cases) {
        EXPECT_EQ(numberLength(text), length) << text;
    }
}

}  // namespace
}  // namespace orbitra::test
