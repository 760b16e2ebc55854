/*
 * Fits the canvas into a window once, at construction, then uses the stored rectangle to turn
 * window points into canvas points.
 */
#include "ui/CanvasViewport.h"

#include <algorithm>
#include <cmath>

#include "orbitra/Ui.h"
#include "ui/CanvasArea.h"

namespace orbitra {

CanvasViewport::CanvasViewport(int windowWidth, int windowHeight) {
    const float windowW = static_cast<float>(std::max(windowWidth, 1));
    const float windowH = static_cast<float>(std::max(windowHeight, 1));
    const float canvasW = Canvas::kReferenceSize.x;
    // A 1080 x 2400 window gives a height of 1600 and fills completely. A 1920 x 1080 one gives
    // 405, raised to 1280, so the picture is 608 x 1080 with 656-pixel bars at the sides.
    canvasHeight_ = std::clamp(canvasW * windowH / windowW, Canvas::kReferenceSize.y, kMaxCanvasHeight);
    const float scale = std::min(windowW / canvasW, windowH / canvasHeight_);
    // At least one pixel, because toCanvas() divides by both sizes.
    width_ = std::max(1, static_cast<int>(std::lround(canvasW * scale)));
    height_ = std::max(1, static_cast<int>(std::lround(canvasHeight_ * scale)));
    x_ = (static_cast<int>(windowW) - width_) / 2;
    y_ = (static_cast<int>(windowH) - height_) / 2;
}

Vec2 CanvasViewport::toCanvas(Vec2 windowPoint) const {
    const float top = canvasArea(canvasHeight_).origin.y;
    return {(windowPoint.x - static_cast<float>(x_)) * Canvas::kReferenceSize.x / static_cast<float>(width_),
            top + (windowPoint.y - static_cast<float>(y_)) * canvasHeight_ / static_cast<float>(height_)};
}

bool CanvasViewport::contains(Vec2 windowPoint) const {
    return canvasArea(canvasHeight_).contains(toCanvas(windowPoint));
}

}  // namespace orbitra
