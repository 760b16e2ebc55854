/*
 * Lays out short texts in a real font and checks where the glyph quads land, with tolerances
 * instead of exact pixels where the shapes of the letters matter. The fixture's lay() fills quads,
 * and inkOf() and lineStarts() then read positions and line breaks back from them. Since each call
 * to lay() replaces the quads, a test has to measure one layout before it asks for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/FontAtlas.h"
#include "ui/TextLayout.h"

namespace orbitra::test {
namespace {

// Loaded on the first call and then shared, so the tests that use it measure with the same font
// that laid the text out.
const FontAtlas& dejaVu() {
    static const FontAtlas font(std::filesystem::path(ORBITRA_FONT_DIR) / "DejaVuSans.ttf");
    return font;
}

// The extent of the outlines a layout drew: its quads without the distance field's margin.
struct Ink {
    // The extents start inside out, so the first quad replaces all four. With no quads they stay
    // that way, and right is less than left.
    float left = 1e9f;
    float top = 1e9f;
    float right = -1e9f;
    float bottom = -1e9f;

    float centreX() const { return (left + right) / 2.0f; }
    float centreY() const { return (top + bottom) / 2.0f; }
};

// The margin is fixed in the pixels of the baked glyph, so it grows and shrinks with the text:
// half the bake size gives half the spread.
float marginAt(float pixelSize) {
    return static_cast<float>(FontAtlas::kSpread) / static_cast<float>(FontAtlas::kBakeSize) * pixelSize;
}

// Measures the quads from first up to but not including last, which is cut to the number of quads.
// The pixelSize must be the size the text was really set in; for shrunk text that is the result's
// size, not the requested one, or the margin taken off is too large.
Ink inkOf(const std::vector<GlyphQuad>& quads, float pixelSize, std::size_t first = 0,
          std::size_t last = static_cast<std::size_t>(-1)) {
    Ink ink;
    const float margin = marginAt(pixelSize);
    for (std::size_t i = first; i < std::min(last, quads.size()); ++i) {
        const UiRect& r = quads[i].rect;
        ink.left = std::min(ink.left, r.origin.x + margin);
        ink.top = std::min(ink.top, r.origin.y + margin);
        ink.right = std::max(ink.right, r.origin.x + r.size.x - margin);
        ink.bottom = std::max(ink.bottom, r.origin.y + r.size.y - margin);
    }
    return ink;
}

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout::Result lay(std::string_view text, UiRect rect, float size, TextAlign align = TextAlign::Center) {
        // Emptied first so that indices into quads count from the first glyph of this call.
        quads.clear();
        return TextLayout(dejaVu()).layOut(text, rect, size, align, quads);
    }
    // Where each line starts among the quads of left-aligned text: where the pen went back.
    std::vector<std::size_t> lineStarts() const {
        // The first line is taken for granted, so the answer is {0} even when there are no quads.
        std::vector<std::size_t> starts{0};
        for (std::size_t i = 1; i < quads.size(); ++i) {
            // Within a line each quad has to start no further left than the one before. That is
            // why this works for left-aligned text only: a centred second line can start to the
            // right of where a short first line ended.
            if (quads[i].rect.origin.x < quads[i - 1].rect.origin.x) {
                starts.push_back(i);
            }
        }
        return starts;
    }
    std::vector<GlyphQuad> quads;
};

constexpr UiRect kWide{{100, 200}, {500, 120}};

TEST_F(TextLayoutTest, CentredTextIsCentredBothWays) {
    const TextLayout::Result result = lay("ORBITRA", kWide, 60);
    EXPECT_EQ(result.pixelSize, 60.0f);
    EXPECT_EQ(result.lines, 1);
    ASSERT_EQ(quads.size(), 7u);
    const Ink ink = inkOf(quads, 60);
    // The box runs from x 100 to 600 and from y 200 to 320, so its middle is (350, 260).
    EXPECT_NEAR(ink.centreX(), 350.0f, 3.0f);
    // Capitals sit a little above the middle of the line box, which holds the descenders too.
    EXPECT_NEAR(ink.centreY(), 260.0f, 0.12f * 60);
    EXPECT_NEAR(ink.bottom - ink.top, dejaVu().capHeight() * 60, 4.0f);
}

TEST_F(TextLayoutTest, LeftAndRightTextMeetTheirEdges) {
    lay("HELLO", kWide, 40, TextAlign::Left);
    // A letter's outline starts a little after the pen, so the ink may lie up to 0.15 of the size,
    // 6 pixels here, inside the edge. The next check makes sure that it never lies outside.
    EXPECT_NEAR(inkOf(quads, 40).left, 100.0f, 0.15f * 40);
    EXPECT_GE(inkOf(quads, 40).left, 100.0f);
    lay("HELLO", kWide, 40, TextAlign::Right);
    EXPECT_NEAR(inkOf(quads, 40).right, 600.0f, 0.15f * 40);
    EXPECT_LE(inkOf(quads, 40).right, 600.0f);
}

TEST_F(TextLayoutTest, WideTextWrapsAtSpacesOntoLinesOfTheBox) {
    const UiRect narrow{{0, 0}, {260, 300}};
    const TextLayout::Result result = lay("HOLD TIGHT NOW", narrow, 40, TextAlign::Left);
    EXPECT_EQ(result.pixelSize, 40.0f);
    ASSERT_EQ(result.lines, 2);
    ASSERT_EQ(quads.size(), 12u);  // the blanks draw nothing
    const std::vector<std::size_t> starts = lineStarts();
    ASSERT_EQ(starts, (std::vector<std::size_t>{0, 4}));  // "HOLD", then "TIGHT NOW": the more even split
    const Ink first = inkOf(quads, 40, 0, 4);
    const Ink second = inkOf(quads, 40, 4, 12);
    // H and T both have flat tops at the same height, so the distance between their quads is the
    // distance between their lines.
    EXPECT_NEAR(quads[4].rect.origin.y - quads[0].rect.origin.y, dejaVu().lineHeight() * 40, 0.5f);  // H to T
    // Both lines start their pens at the left edge.
    EXPECT_NEAR(quads[0].rect.origin.x - dejaVu().glyph('H').offset.x * 40, 0.0f, 0.01f);
    EXPECT_NEAR(quads[4].rect.origin.x - dejaVu().glyph('T').offset.x * 40, 0.0f, 0.01f);
    EXPECT_LE(second.right, 260.0f);
    // The two lines are centred in the box as one block: its height is 300, so the middle is 150.
    EXPECT_NEAR((first.top + second.bottom) / 2.0f, 150.0f, 0.12f * 40);
}

TEST_F(TextLayoutTest, WrappedLinesComeOutOfSimilarLengths) {
    // Greedy wrapping would leave "one!" alone on the second line.
    const std::string_view text = "Diamonds banked. On to the next one!";
    const float wide = dejaVu().measure(text, 30);
    // The box is 20 pixels too narrow for the whole text, which forces a break but leaves open
    // where it goes.
    const TextLayout::Result result = lay(text, {{0, 0}, {wide - 20, 120}}, 30, TextAlign::Left);
    ASSERT_EQ(result.lines, 2);
    const std::vector<std::size_t> starts = lineStarts();
    ASSERT_EQ(starts.size(), 2u);
    // The text is left-aligned in a box that starts at x 0, so the right end of the ink serves as
    // the width of the line.
    const float firstWidth = inkOf(quads, 30, 0, starts[1]).right;
    const float secondWidth = inkOf(quads, 30, starts[1]).right;
    EXPECT_NEAR(firstWidth, secondWidth, 0.25f * wide);
}

TEST_F(TextLayoutTest, ALineBreakAlwaysStartsALine) {
    EXPECT_EQ(lay("A\nB", kWide, 30).lines, 2);
    // The empty line between two breaks is counted as well.
    EXPECT_EQ(lay("A\n\nB", kWide, 30).lines, 3);
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxShrinksUntilItFits) {
    const UiRect small{{0, 0}, {200, 100}};
    // One word has no space to wrap at, so a smaller size is the only way to fit it.
    const TextLayout::Result result = lay("CONGRATULATIONS", small, 60);
    EXPECT_LT(result.pixelSize, 60.0f);
    EXPECT_EQ(result.lines, 1);
    const Ink ink = inkOf(quads, result.pixelSize);
    EXPECT_GE(ink.left, 0.0f);
    EXPECT_LE(ink.right, 200.0f);
    // The lower bound catches a layout that shrinks too far: at least nine tenths of the 200
    // pixels must be used.
    EXPECT_GT(ink.right - ink.left, 180.0f);  // no smaller than it has to be
}

TEST_F(TextLayoutTest, TextTooTallForTheBoxIsSetInTheLargestSizeThatFits) {
    // At 54 this wraps onto two lines that would not fit; a little smaller it fits on one.
    const float wide = dejaVu().measure("MORE DIAMONDS", 54);
    const UiRect box{{0, 0}, {wide - 10, 80}};
    // Two lines at 54 need at least 108 pixels and the box is 80 high. One line is only 10 pixels
    // too wide, so a slight reduction is enough, and the bounds of 50 and 54 reject both no
    // shrinking and too much.
    const TextLayout::Result result = lay("MORE DIAMONDS", box, 54);
    EXPECT_EQ(result.lines, 1);
    EXPECT_GT(result.pixelSize, 50.0f);
    EXPECT_LT(result.pixelSize, 54.0f);
    EXPECT_LE(inkOf(quads, result.pixelSize).right, wide - 10);
}

TEST_F(TextLayoutTest, NothingToSetDrawsNothing) {
    EXPECT_EQ(lay("", kWide, 40).lines, 0);
    // Blanks alone still make a line, though one without quads.
    EXPECT_EQ(lay("   ", kWide, 40).lines, 1);
    EXPECT_TRUE(quads.empty());
    // A box without any area takes no line at all, instead of shrinking the text without end.
    EXPECT_EQ(lay("HI", {{0, 0}, {0, 0}}, 40).lines, 0);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
}  // namespace orbitra::test
