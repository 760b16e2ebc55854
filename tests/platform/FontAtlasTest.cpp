#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/TempAssetFolder.h"
#include "orbitra/EngineError.h"
#include "ui/FontAtlas.h"

namespace orbitra::test {
namespace {

const std::filesystem::path kFontDir = ORBITRA_FONT_DIR;

// Read once for the suite: the real face the game uses.
FontAtlas& dejaVu() {
    static FontAtlas font(kFontDir / "DejaVuSans.ttf");
    return font;
}

// Gives the message of the refusal, or "no error", so that an accepted file fails the comparison.
std::string errorOf(const std::filesystem::path& path) {
    try {
        FontAtlas font(path);
    } catch (const EngineError& error) {
        return error.what();
    }
    return "no error";
}

// The atlas value at a point of a glyph's quad, given as fractions of the quad.
int atlasValueAt(const FontAtlas& font, char32_t c, float fx, float fy) {
    const FontAtlas::Glyph& g = font.glyph(c);
    // The fraction picks a point between the quad's corners, and the atlas size turns it into a
    // pixel, rounded down.
    const int x = static_cast<int>((g.uvMin.x + (g.uvMax.x - g.uvMin.x) * fx) * static_cast<float>(font.width()));
    const int y = static_cast<int>((g.uvMin.y + (g.uvMax.y - g.uvMin.y) * fy) * static_cast<float>(font.height()));
    return font.pixels()[static_cast<std::size_t>(y * font.width() + x)];
}

TEST(FontAtlasTest, MeasureGrowsWithTheTextAndScalesWithTheSize) {
    const FontAtlas& font = dejaVu();
    const float one = font.measure("Orbit", 40);
    EXPECT_GT(one, 40.0f);
    EXPECT_GT(font.measure("Orbitra", 40), one);
    EXPECT_FLOAT_EQ(font.measure("Orbit", 80), 2.0f * one);
    // A text of several lines is as wide as its widest line.
    EXPECT_FLOAT_EQ(font.measure("Orbit\nOrbitra", 40), font.measure("Orbitra", 40));
    EXPECT_EQ(font.measure("", 40), 0.0f);
}

TEST(FontAtlasTest, PairsAreKerned) {
    const FontAtlas& font = dejaVu();
    EXPECT_LT(font.kerning('A', 'V'), 0.0f);
    // Kerning is added to the two advances and is negative here, so the pair is narrower than its
    // letters.
    EXPECT_NEAR(font.measure("AV", 100), font.measure("A", 100) + font.measure("V", 100) + 100 * font.kerning('A', 'V'),
                1e-3);
    EXPECT_EQ(font.kerning('H', 'H'), 0.0f);
}

TEST(FontAtlasTest, CharactersOutsideTheAtlasShowAsAQuestionMark) {
    const FontAtlas& font = dejaVu();
    // The last two are a control character and a lone byte that is not valid UTF-8; each counts as
    // one question mark.
    for (const char* text : {"\u20AC", "\u4E2D", "\x01", "\xFF"}) {
        EXPECT_FLOAT_EQ(font.measure(text, 50), font.measure("?", 50)) << text;
    }
    EXPECT_EQ(font.glyph(0x20AC).uvMin, font.glyph('?').uvMin);
    // Latin-1 has glyphs of its own.
    EXPECT_NE(font.glyph(U'\u00E9').uvMin, font.glyph('?').uvMin);
    EXPECT_NE(font.measure("\u00C4", 50), font.measure("?", 50));
}

// Every texel of the glyph's cell in the atlas.
std::vector<uint8_t> cellOf(const FontAtlas& font, char32_t c) {
    const FontAtlas::Glyph& g = font.glyph(c);
    const auto texel = [](float uv, int size) { return static_cast<int>(std::lround(uv * static_cast<float>(size))); };
    std::vector<uint8_t> texels;
    for (int y = texel(g.uvMin.y, font.height()); y < texel(g.uvMax.y, font.height()); ++y) {
        const auto row = font.pixels().begin() + y * font.width();
        texels.insert(texels.end(), row + texel(g.uvMin.x, font.width()), row + texel(g.uvMax.x, font.width()));
    }
    return texels;
}

bool blank(const std::vector<uint8_t>& texels) {
    return std::all_of(texels.begin(), texels.end(), [](uint8_t t) { return t == 0; });
}

// How many of the atlas's characters with an outline have their field.
int bakedGlyphs(const FontAtlas& font) {
    int baked = 0;
    for (char32_t c = 32; c < 256; ++c) {
        baked += font.glyph(c).visible && font.baked(c) && (c < 127 || c >= 160) ? 1 : 0;
    }
    return baked;
}

TEST(FontAtlasTest, GlyphsAreDistanceFieldsWithTheOutlineAtTheMiddleValue) {
    FontAtlas& font = dejaVu();
    font.bake('I');
    EXPECT_GT(atlasValueAt(font, 'I', 0.5f, 0.5f), 160);  // inside the stem
    EXPECT_LT(atlasValueAt(font, 'I', 0.02f, 0.5f), 40);  // in the margin beside it
    EXPECT_FALSE(font.glyph(' ').visible);
    EXPECT_GT(font.glyph(' ').advance, 0.2f);
    EXPECT_GT(font.ascent(), font.capHeight());
    EXPECT_GT(font.capHeight(), 0.6f);
    EXPECT_LT(font.capHeight(), 0.8f);
}

TEST(FontAtlasTest, AGlyphsFieldIsDrawnWhenFirstAskedForAndOnlyThen) {
    FontAtlas font(kFontDir / "DejaVuSans.ttf");
    EXPECT_TRUE(blank(font.pixels()));
    EXPECT_EQ(font.takeChangedRows().count, 0);

    font.bake('O');
    EXPECT_TRUE(font.baked('O'));
    EXPECT_FALSE(font.baked('Q'));
    EXPECT_FALSE(blank(cellOf(font, 'O')));
    EXPECT_TRUE(blank(cellOf(font, 'Q')));
    // The rows changed hold the glyph's cell, once.
    const FontAtlas::Rows rows = font.takeChangedRows();
    const float top = font.glyph('O').uvMin.y * static_cast<float>(font.height());
    const float bottom = font.glyph('O').uvMax.y * static_cast<float>(font.height());
    EXPECT_LE(static_cast<float>(rows.top), top + 0.01f);
    EXPECT_GE(static_cast<float>(rows.top + rows.count), bottom - 0.01f);
    EXPECT_LT(rows.count, font.height() / 4);
    font.bake('O');
    EXPECT_EQ(font.takeChangedRows().count, 0);

    // A character the atlas lacks draws the question mark it shows as.
    font.bake(0x20AC);
    EXPECT_TRUE(font.baked('?'));
    EXPECT_FALSE(blank(cellOf(font, '?')));
}

TEST(FontAtlasTest, GlyphsBakedAheadMatchThoseBakedOnDemand) {
    FontAtlas ahead(kFontDir / "DejaVuSans.ttf");
    // Three glyphs with outlines, neighbours in the atlas: their rows are one shelf's or two.
    EXPECT_TRUE(ahead.bakeAhead(3));
    EXPECT_EQ(bakedGlyphs(ahead), 3);
    EXPECT_LT(ahead.takeChangedRows().count, ahead.height() / 4);
    while (ahead.bakeAhead(16)) {
    }
    EXPECT_EQ(bakedGlyphs(ahead), 189);  // every character but the two spaces
    FontAtlas& onDemand = dejaVu();
    for (const char32_t c : {U'g', U'W', U'\u00C5', U'?'}) {
        EXPECT_TRUE(ahead.baked(c));
        onDemand.bake(c);
        EXPECT_EQ(cellOf(ahead, c), cellOf(onDemand, c)) << static_cast<int>(c);
    }
    // Nothing is left to bake, and asking for a glyph again changes nothing.
    ahead.takeChangedRows();
    ahead.bake('g');
    EXPECT_EQ(ahead.takeChangedRows().count, 0);
    EXPECT_FALSE(ahead.bakeAhead(1));
}

TEST(FontAtlasTest, BadFilesAreRefusedNamingThem) {
    TempAssetFolder folder;
    const std::filesystem::path missing = folder.root() / "Nothing.ttf";
    EXPECT_EQ(errorOf(missing), "cannot open the font file " + missing.string());

    // Long enough for a header, so the refusal must come from the contents and not from the
    // length.
    folder.write("notes.ttf", "this is not a font, though it is long enough to have a header");
    EXPECT_EQ(errorOf(folder.root() / "notes.ttf"), (folder.root() / "notes.ttf").string() + " is not a TrueType font");

    // The start of a real font: its table directory points past the end of the file.
    std::ifstream in(kFontDir / "DejaVuSans.ttf", std::ios::binary);
    const std::string start(std::istreambuf_iterator<char>(in), {});
    folder.write("cut.ttf", start.substr(0, 400));
    EXPECT_EQ(errorOf(folder.root() / "cut.ttf"), (folder.root() / "cut.ttf").string() + " is not a TrueType font");
}

}  // namespace
}  // namespace orbitra::test
