/*
 * Fits the fixed-size canvas into a window once, at construction, and then maps window points back
 * through that stored rectangle for coordinate conversion and hit tests.
 */
#include "ui/CanvasViewport.h"

#include <algorithm>
#include <cmath>

#include "orbitra/Ui.h"

namespace orbitra {

CanvasViewport::CanvasViewport(int windowWidth, int windowHeight) {
    const float windowW = static_cast<float>(std::max(windowWidth, 1));
    const float windowH = static_cast<float>(std::max(windowHeight, 1));
    const Vec2 canvas = Canvas::kReferenceSize;
    // The tighter axis sets the scale: a 1080 x 1280 window gives min(1.5, 1) = 1, so the picture
    // is 720 wide with x_ = 180, and window x 0 maps to canvas x -180.
    const float scale = std::min(windowW / canvas.x, windowH / canvas.y);
    width_ = std::max(1, static_cast<int>(std::lround(canvas.x * scale)));
    height_ = std::max(1, static_cast<int>(std::lround(canvas.y * scale)));
    x_ = (static_cast<int>(windowW) - width_) / 2;
    y_ = (static_cast<int>(windowH) - height_) / 2;
}

Vec2 CanvasViewport::toCanvas(Vec2 windowPoint) const {
    const Vec2 canvas = Canvas::kReferenceSize;
    return {(windowPoint.x - static_cast<float>(x_)) * canvas.x / static_cast<float>(width_),
            (windowPoint.y - static_cast<float>(y_)) * canvas.y / static_cast<float>(height_)};
}

bool CanvasViewport::contains(Vec2 windowPoint) const {
    const Vec2 p = toCanvas(windowPoint);
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= Canvas::kReferenceSize.x && p.y <= Canvas::kReferenceSize.y;
}

}  // namespace orbitra
