#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "math/Vec2.h"

namespace orbitra {

// One face of a TrueType font as a single-channel atlas of signed-distance glyphs (printable
// ASCII and Latin-1), so text stays crisp at any size from one small texture. Every glyph's
// metrics, its cell in the atlas and the kerning are read at construction; a glyph's distance
// field is drawn into its cell only when first asked for (bake), as a screen shows few of them.
// Every metric is in ems: multiply by the pixel size (the em height) to place text. A character
// the atlas lacks shows as '?'.
class FontAtlas {
public:
    struct Glyph {
        float advance = 0.0f;
        // From the pen on the baseline to the top-left of the glyph's quad (y down), and the
        // quad's size; the quad includes the distance field's margin around the outline.
        Vec2 offset;
        Vec2 size;
        // The quad's corners in the atlas, 0..1.
        Vec2 uvMin;
        Vec2 uvMax;
        bool visible = false;  // false for blanks
    };

    // Rows [top, top + count) of the atlas; count 0 for none.
    struct Rows {
        int top = 0;
        int count = 0;
    };

    static constexpr int kBakeSize = 48;  // the em height glyphs are rasterised at, in texels
    static constexpr int kSpread = 6;     // texels of distance on either side of an outline

    // Reads the font and lays out its atlas; a missing, unreadable or malformed file throws
    // EngineError naming it.
    explicit FontAtlas(const std::filesystem::path& fontFile);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& glyph(char32_t codepoint) const { return glyphs_[slotOf(codepoint)]; }
    // The pen adjustment between two characters.
    float kerning(char32_t left, char32_t right) const { return kerning_[slotOf(left) * kSlots + slotOf(right)]; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // below the baseline, positive
    // Baseline to baseline.
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    float capHeight() const { return capHeight_; }

    // The width of the text's widest line set at the pixel size, kerning included.
    float measure(std::string_view utf8, float pixelSize) const;

    // Draws the character's distance field into its cell, once; a blank has none. Returns
    // whether it drew one now.
    bool bake(char32_t codepoint);
    bool baked(char32_t codepoint) const;
    // Draws up to `count` glyphs not drawn yet, in the atlas's order, shelf by shelf, so that the
    // rows they change stay few. Returns false once every glyph is drawn.
    bool bakeAhead(int count);
    // The rows drawn into since the last call.
    Rows takeChangedRows();

    int width() const { return width_; }
    int height() const { return height_; }
    // width x height bytes, the top row first; 128 on an outline, higher inside, 0 in a cell
    // still unbaked.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    // Printable ASCII, then the printable half of Latin-1.
    static constexpr std::size_t kAsciiSlots = 95;
    static constexpr std::size_t kSlots = kAsciiSlots + 96;
    struct Cell;
    struct Face;

    static std::size_t slotOf(char32_t codepoint);
    static char32_t codepointOf(std::size_t slot);
    // The slot whose cell shows the character: its own, or the question mark's.
    std::size_t shownSlotOf(char32_t codepoint) const;

    void readFaceMetrics(float emPerUnit);
    void measureCells();
    void packCells();
    void placeGlyphs(float emPerUnit);
    bool bakeSlot(std::size_t slot);

    std::unique_ptr<Face> face_;
    std::array<Glyph, kSlots> glyphs_{};
    std::vector<float> kerning_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    float capHeight_ = 0.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    int changedTop_ = 0;
    int changedBottom_ = 0;      // changedTop_ == changedBottom_: nothing changed
    std::size_t nextAhead_ = 0;  // how far along the packed cells bakeAhead has come
};

}  // namespace orbitra
