#pragma once

#include "math/Vec2.h"
#include "ui/UiRect.h"

namespace orbitra {

// One glyph set in place: the quad it covers and the part of its font's atlas it shows.
struct GlyphQuad {
    UiRect rect;
    Vec2 uvMin;
    Vec2 uvMax;
    char32_t character = 0;  // whose field a renderer has its font bake before drawing it
};

}  // namespace orbitra
