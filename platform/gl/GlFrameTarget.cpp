/*
 * Keeps an off-screen colour texture and depth buffer of one size, replaced together when the size
 * changes. Drawing goes through bind, which is also where a picture that could not be made is
 * reported. The finished picture then leaves by present, to the window, or by readPixels, to
 * memory.
 */
#include "gl/GlFrameTarget.h"

#include <string>

#include "orbitra/EngineError.h"
#include "ui/CanvasViewport.h"

namespace orbitra {

GlFrameTarget::~GlFrameTarget() { release(); }

void GlFrameTarget::bind(int width, int height) {
    resize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    // Asked once per allocation. A failure throws before the flag is set, so the next bind at that
    // size checks again.
    if (!checked_) {
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw EngineError("the off-screen picture cannot be made (" + std::to_string(width_) + "x" +
                              std::to_string(height_) + ")");
        }
        checked_ = true;
    }
}

void GlFrameTarget::resize(int width, int height) {
    // The test for 0 catches the first call even when the size asked for equals the initial 0 x 0.
    if (width != width_ || height != height_ || framebuffer_ == 0) {
        allocate(width, height);
    }
}

void GlFrameTarget::allocate(int width, int height) {
    // The old objects must go first, or their names would be overwritten and could no longer be
    // deleted.
    release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, so the default mipmapped filter would make it incomplete for
    // sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    checked_ = false;
}

void GlFrameTarget::release() {
    // GL ignores the name 0 in deletes, so this also works on a target that was never allocated.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
    framebuffer_ = depth_ = color_ = 0;
}

void GlFrameTarget::present(const CanvasViewport& viewport, int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // The whole window is cleared because the blit covers only the viewport; what remains is the
    // black bars.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's window origin is bottom-left; the viewport's is top-left.
    const int bottom = windowHeight - viewport.y() - viewport.height();
    // In a window 800 high, a viewport at y 50 and 600 high gives a bottom of 150 and a top edge
    // of 750.
    glBlitFramebuffer(0, 0, width_, height_, viewport.x(), bottom, viewport.x() + viewport.width(),
                      bottom + viewport.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlFrameTarget::readPixels() const {
    // Widened before multiplying, so the byte count isn't computed in int.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Puts the caller's framebuffer back, so a capture between draws doesn't redirect the later
    // ones.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

}  // namespace orbitra
