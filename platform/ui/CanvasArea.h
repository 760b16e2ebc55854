#pragma once

#include "orbitra/Ui.h"
#include "ui/UiRect.h"

namespace orbitra {

// The whole canvas of a given height in canvas units: 720 wide, with the 720 x 1280 reference
// area at its centre, so a taller canvas grows as much above y = 0 as below y = 1280.
inline UiRect canvasArea(float canvasHeight) {
    const Vec2 reference = Canvas::kReferenceSize;
    return {{0.0f, (reference.y - canvasHeight) / 2.0f}, {reference.x, canvasHeight}};
}

}  // namespace orbitra
