#include "gl/GlUiPassState.h"

namespace orbitra {

GlUiPassState::GlUiPassState(bool depthTested) : depthTested_(depthTested) {
    glEnable(GL_BLEND);
    if (depthTested_) {
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Back to the resting state; passes that blend set their own blend function first.
GlUiPassState::~GlUiPassState() {
    glDisable(GL_BLEND);
    if (depthTested_) {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_TRUE);
}

}  // namespace orbitra
