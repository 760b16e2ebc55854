#pragma once

#include "math/Vec2.h"

namespace orbitra {

// Where the canvas sits in a window of any size. The canvas is 720 wide; its height follows the
// window's shape from 1280 (9:16) to 1680 (9:21), so the picture fills any portrait screen in
// that range; outside it the picture keeps the nearest bound's shape, as large as fits, centred,
// with bars filling the rest. The 720 x 1280 reference area is the canvas's safe centre: canvas
// y runs from -(height - 1280) / 2 at the top to 1280 + (height - 1280) / 2 at the bottom.
// Window coordinates are pixels, origin top-left.
class CanvasViewport {
public:
    // The tallest canvas: 720 x 1680 is 9:21.
    static constexpr float kMaxCanvasHeight = 1680.0f;

    CanvasViewport(int windowWidth, int windowHeight);

    // The picture's rectangle in window pixels.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The canvas's height in canvas units, 1280..1680.
    float canvasHeight() const { return canvasHeight_; }

    // The canvas point under a window point; points on the bars fall outside the canvas.
    Vec2 toCanvas(Vec2 windowPoint) const;
    bool contains(Vec2 windowPoint) const;

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 1;
    int height_ = 1;
    float canvasHeight_ = 1280.0f;
};

}  // namespace orbitra
