#pragma once

#include "math/Vec2.h"

namespace orbitra {

// A rectangle on the canvas: origin top-left, y down.
struct UiRect {
    Vec2 origin;
    Vec2 size;

    bool contains(Vec2 p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + size.x && p.y <= origin.y + size.y;
    }
};

}  // namespace orbitra
