#pragma once

#include <cstdint>
#include <vector>

#include "gl/Gl.h"

namespace orbitra {

class CanvasViewport;

// The picture being drawn: an off-screen colour texture with a depth buffer, the size of the
// window's canvas viewport. Drawing off screen lets a blur read what the cameras drew, and lets
// a capture read the last finished frame at any time.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Resizes when needed, binds it and sets the viewport to all of it. The first bind after a
    // resize checks that the picture could be made, which waits for the driver.
    void bind(int width, int height);
    // Resizes when needed, asking the driver nothing, so that a page can do it while the driver
    // is still busy.
    void resize(int width, int height);
    // Copies the picture into the window's default framebuffer at the viewport, bars cleared.
    void present(const CanvasViewport& viewport, int windowWidth, int windowHeight) const;
    // The picture's pixels, RGBA, bottom row first (as GL reads them).
    std::vector<uint8_t> readPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint colorTexture() const { return color_; }

private:
    void allocate(int width, int height);
    void release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool checked_ = false;
};

}  // namespace orbitra
