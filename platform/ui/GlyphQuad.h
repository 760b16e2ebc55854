#pragma once

#include "math/Vec2.h"
#include "ui/UiRect.h"

namespace orbitra {

// One glyph set in place: the quad it covers and the part of its font's atlas it shows.
struct GlyphQuad {
    UiRect rect;
    Vec2 uvMin;
    Vec2 uvMax;
};

}  // namespace orbitra
