#pragma once

#include "gl/Gl.h"

namespace orbitra {

// The GL state a UI pass draws with (premultiplied-alpha blending, no depth writes, no face
// culling, the depth test as asked), set for the pass's lifetime. Every pass of the renderer
// leaves GL at its resting state (no blending, no depth test, no culling, depth writes on), and
// so does this one when it ends: the state is known, never read back with glGet*, which in a
// browser waits for the GPU process at every call.
class GlUiPassState {
public:
    explicit GlUiPassState(bool depthTested);
    ~GlUiPassState();
    GlUiPassState(const GlUiPassState&) = delete;
    GlUiPassState& operator=(const GlUiPassState&) = delete;

private:
    bool depthTested_;
};

}  // namespace orbitra
