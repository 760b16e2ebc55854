#pragma once

#include "math/Vec2.h"

namespace orbitra {

// Where the 720 x 1280 canvas sits in a window of any size: as large as fits, centred, keeping
// its 9:16 shape (bars fill the rest). Window coordinates are pixels, origin top-left.
class CanvasViewport {
public:
    CanvasViewport(int windowWidth, int windowHeight);

    // The picture's rectangle in window pixels.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The canvas point under a window point; points on the bars fall outside 0..720 x 0..1280.
    Vec2 toCanvas(Vec2 windowPoint) const;
    bool contains(Vec2 windowPoint) const;

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace orbitra
