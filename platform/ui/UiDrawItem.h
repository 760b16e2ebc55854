#pragma once

#include <cstddef>
#include <variant>

#include "math/Rgba.h"
#include "math/Vec2.h"
#include "orbitra/Ui.h"
#include "ui/ColorAdjust.h"
#include "ui/UiRect.h"

namespace orbitra {

class GameObject;

// A sprite to draw in a rectangle of the canvas, tinted by its image's colour.
struct SpriteQuad {
    UiRect rect;
    const Sprite* sprite = nullptr;  // nullptr: a plain rectangle in the colour
    Rgba color = Rgba::white();
    ColorAdjust adjust;  // the look of the control's state
    float fill = 1.0f;
    FillDirection fillDirection = FillDirection::Horizontal;
    // How far a pressed control has sunk; its shadow stays where it was.
    float pressDrop = 0.0f;
    // The UI object it shows; nullptr for a front end's own panels.
    const GameObject* source = nullptr;

    // The part of the rectangle a horizontal fill (from the left) or a vertical one (from the
    // bottom) shows. A radial fill shows a sector, clockwise from the top, cut by the shader.
    UiRect shownPart() const {
        switch (fillDirection) {
            case FillDirection::Horizontal: return {rect.origin, {rect.size.x * fill, rect.size.y}};
            case FillDirection::Vertical:
                return {{rect.origin.x, rect.origin.y + rect.size.y * (1.0f - fill)},
                        {rect.size.x, rect.size.y * fill}};
            case FillDirection::Radial: break;
        }
        return rect;
    }
};

// A run of glyphs of one label, all in one colour and face: glyphs [firstGlyph, firstGlyph +
// glyphCount) of the draw list. Light text casts a soft shadow, down and to the right, so it
// reads over any background.
struct TextRun {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    Rgba color = Rgba::white();
    bool bold = false;
    Rgba shadow{};  // transparent for none
    Vec2 shadowOffset;
    float pixelSize = 0.0f;  // the em height it was set in, after any shrinking to fit
    const GameObject* source = nullptr;
};

using UiDrawItem = std::variant<SpriteQuad, TextRun>;

}  // namespace orbitra
