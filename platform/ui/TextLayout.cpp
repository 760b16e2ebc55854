#include "ui/TextLayout.h"

#include <algorithm>

#include "core/Utf8Reader.h"
#include "ui/FontAtlas.h"

namespace orbitra {

namespace {

bool isBreak(char32_t c) { return c == ' ' || c == '\n'; }

}  // namespace

TextLayout::Result TextLayout::layOut(std::string_view utf8, UiRect rect, float pixelSize, TextAlign align,
                                      std::vector<GlyphQuad>& out) {
    text_.clear();
    Utf8Reader reader(utf8);
    for (char32_t c = 0; reader.next(c);) {
        text_.push_back(c);
    }
    if (text_.empty() || pixelSize <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return {};
    }
    const float size = fittingSize(pixelSize, rect.size);
    const float top = rect.origin.y + (rect.size.y - blockHeight() * size) / 2.0f;
    float baseline = top + font_->ascent() * size;
    for (const Line& line : lines_) {
        const float spare = rect.size.x - width(line.begin, line.end) * size;
        const float shift = align == TextAlign::Left ? 0.0f : (align == TextAlign::Center ? spare / 2.0f : spare);
        place(line, rect.origin.x + shift, baseline, size, out);
        baseline += font_->lineHeight() * size;
    }
    return {size, static_cast<int>(lines_.size())};
}

// The size asked for if the text fits at it, else the largest that fits (to a hundredth of the
// size asked for), found by halving; lines_ holds the balanced wrapping at the size returned.
float TextLayout::fittingSize(float pixelSize, Vec2 box) {
    const float widest = widestWord();
    const auto fits = [&](float size) {
        wrap(box.x / size);
        return widest * size <= box.x && blockHeight() * size <= box.y;
    };
    float size = pixelSize;
    if (!fits(pixelSize)) {
        float low = 0.0f;
        float high = pixelSize;
        while (high - low > pixelSize * 0.01f) {
            const float middle = (low + high) / 2.0f;
            (fits(middle) ? low : high) = middle;
        }
        size = std::max(low, pixelSize * 0.01f);
    }
    balance(widest, box.x / size);
    return size;
}

// Wraps as narrowly as the text allows without adding a line, so wrapped lines come out of
// similar lengths rather than a full line and a stray word.
void TextLayout::balance(float widestWordEm, float maxWidthEm) {
    wrap(maxWidthEm);
    const std::size_t lines = lines_.size();
    if (lines < 2) {
        return;
    }
    float low = widestWordEm;
    float high = maxWidthEm;
    while (high - low > maxWidthEm * 0.01f) {
        const float middle = (low + high) / 2.0f;
        wrap(middle);
        (lines_.size() > lines ? low : high) = middle;
    }
    wrap(high);
}

float TextLayout::width(std::size_t begin, std::size_t end) const {
    float total = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        total += font_->glyph(text_[i]).advance + (i > begin ? font_->kerning(text_[i - 1], text_[i]) : 0.0f);
    }
    return total;
}

float TextLayout::widestWord() const {
    float widest = 0.0f;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text_.size(); ++i) {
        if (i == text_.size() || isBreak(text_[i])) {
            widest = std::max(widest, width(start, i));
            start = i + 1;
        }
    }
    return widest;
}

// Greedy: each word goes on the current line unless that makes the line too wide. Blanks where
// a line breaks are dropped.
void TextLayout::wrap(float maxWidthEm) {
    lines_.clear();
    std::size_t lineBegin = 0;
    std::size_t lineEnd = 0;  // after the last word placed on the line
    bool lineHasWord = false;
    std::size_t i = 0;
    while (i <= text_.size()) {
        if (i == text_.size() || text_[i] == '\n') {
            lines_.push_back({lineBegin, lineHasWord ? lineEnd : lineBegin});
            lineBegin = i + 1;
            lineHasWord = false;
            ++i;
            continue;
        }
        if (text_[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t wordEnd = i;
        while (wordEnd < text_.size() && !isBreak(text_[wordEnd])) {
            ++wordEnd;
        }
        if (!lineHasWord) {
            lineBegin = i;
        } else if (width(lineBegin, wordEnd) > maxWidthEm) {
            lines_.push_back({lineBegin, lineEnd});
            lineBegin = i;
        }
        lineEnd = wordEnd;
        lineHasWord = true;
        i = wordEnd;
    }
}

float TextLayout::blockHeight(const FontAtlas& font, std::size_t lines) {
    return (static_cast<float>(lines) - 1.0f) * font.lineHeight() + font.ascent() + font.descent();
}

void TextLayout::place(const Line& line, float left, float baseline, float size, std::vector<GlyphQuad>& out) const {
    float pen = left;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (i > line.begin) {
            pen += font_->kerning(text_[i - 1], text_[i]) * size;
        }
        const FontAtlas::Glyph& glyph = font_->glyph(text_[i]);
        if (glyph.visible) {
            out.push_back({{{pen + glyph.offset.x * size, baseline + glyph.offset.y * size}, glyph.size * size},
                           glyph.uvMin,
                           glyph.uvMax,
                           text_[i]});
        }
        pen += glyph.advance * size;
    }
}

}  // namespace orbitra
