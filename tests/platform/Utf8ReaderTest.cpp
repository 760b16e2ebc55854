/*
 * Decodes short byte strings to the end and compares the code points, with malformed input giving
 * one replacement for each bad byte.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/Utf8Reader.h"

namespace orbitra::test {
namespace {

std::vector<char32_t> codepointsOf(std::string_view text) {
    std::vector<char32_t> out;
    Utf8Reader reader(text);
    // next() stores a code point in c and returns false once the text is used up, so an empty text
    // gives an empty list.
    for (char32_t c = 0; reader.next(c);) {
        out.push_back(c);
    }
    return out;
}

struct Case {
    const char* text;
    std::vector<char32_t> codepoints;
};

TEST(Utf8ReaderTest, ReadsCodePointsAndReplacesEachBadByte) {
    constexpr char32_t kBad = Utf8Reader::kReplacement;
    // In the second case, C3 A9 carries the bits 3 and 0x29, and 3 * 64 + 0x29 is 0xE9.
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
        {"a\xC3", {'a', kBad}},                // cut short
        {"\xC0\xAF", {kBad, kBad}},            // overlong
        {"\xED\xA0\x80", {kBad, kBad, kBad}},  // a surrogate
        {"\x80z", {kBad, 'z'}},                // a stray continuation byte
        {"\xF8\x88\x80\x80\x80", {kBad, kBad, kBad, kBad, kBad}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codepointsOf(c.text), c.codepoints) << c.text;
    }
}

}  // namespace
}  // namespace orbitra::test
