#pragma once

#include "gl/Gl.h"

namespace orbitra {

// The GL state a UI pass draws with (premultiplied-alpha blending, no depth writes, no face
// culling, the depth test as asked), set for the pass's lifetime and put back as it was found.
class GlUiPassState {
public:
    explicit GlUiPassState(bool depthTested);
    ~GlUiPassState();
    GlUiPassState(const GlUiPassState&) = delete;
    GlUiPassState& operator=(const GlUiPassState&) = delete;

private:
    GLboolean blend_;
    GLboolean depthTest_;
    GLboolean cullFace_;
    GLboolean depthWrites_ = GL_TRUE;
    GLint sourceRgb_ = GL_ONE;
    GLint destinationRgb_ = GL_ZERO;
    GLint sourceAlpha_ = GL_ONE;
    GLint destinationAlpha_ = GL_ZERO;
};

}  // namespace orbitra
