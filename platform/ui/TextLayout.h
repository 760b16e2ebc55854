#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "orbitra/Ui.h"
#include "ui/GlyphQuad.h"
#include "ui/UiRect.h"

namespace orbitra {

class FontAtlas;

// Sets text inside a rectangle: lines aligned left, centred or right, the block centred
// vertically; text wider than the rectangle wraps at spaces (and always at '\n') onto lines of
// similar lengths. When a single word is wider than the rectangle, or the wrapped lines are
// taller than it, the text is set in the largest size at which everything fits, so it never
// spills out of its box.
class TextLayout {
public:
    struct Result {
        float pixelSize = 0.0f;  // the size the text was set in
        int lines = 0;
    };

    explicit TextLayout(const FontAtlas& font) : font_(&font) {}

    // Appends the quads of the visible glyphs, in reading order.
    Result layOut(std::string_view utf8, UiRect rect, float pixelSize, TextAlign align, std::vector<GlyphQuad>& out);
    // From the top of a block's first line to the bottom of its last, in ems.
    static float blockHeight(const FontAtlas& font, std::size_t lines);

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
    };

    float fittingSize(float pixelSize, Vec2 box);
    void balance(float widestWordEm, float maxWidthEm);
    // Width in ems of text_[begin, end), kerning included.
    float width(std::size_t begin, std::size_t end) const;
    float widestWord() const;
    void wrap(float maxWidthEm);
    float blockHeight() const { return blockHeight(*font_, lines_.size()); }
    void place(const Line& line, float left, float baseline, float size, std::vector<GlyphQuad>& out) const;

    const FontAtlas* font_;
    std::vector<char32_t> text_;
    std::vector<Line> lines_;
};

}  // namespace orbitra
