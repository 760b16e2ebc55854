/*
 * Saves the blending, depth and culling state on construction, sets what a UI pass needs, and
 * restores the saved values on destruction, so the object must outlive the pass's draw calls.
 */
#include "gl/GlUiPassState.h"

namespace orbitra {

namespace {

void setCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

GlUiPassState::GlUiPassState(bool depthTested)
    : blend_(glIsEnabled(GL_BLEND)), depthTest_(glIsEnabled(GL_DEPTH_TEST)), cullFace_(glIsEnabled(GL_CULL_FACE)) {
    // The queries have to come before the first change below, or the destructor would restore the
    // pass's own state.
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites_);
    glGetIntegerv(GL_BLEND_SRC_RGB, &sourceRgb_);
    glGetIntegerv(GL_BLEND_DST_RGB, &destinationRgb_);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &sourceAlpha_);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &destinationAlpha_);
    setCapability(GL_BLEND, true);
    setCapability(GL_DEPTH_TEST, depthTested);
    setCapability(GL_CULL_FACE, false);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlUiPassState::~GlUiPassState() {
    setCapability(GL_BLEND, blend_ == GL_TRUE);
    setCapability(GL_DEPTH_TEST, depthTest_ == GL_TRUE);
    setCapability(GL_CULL_FACE, cullFace_ == GL_TRUE);
    glDepthMask(depthWrites_);
    // Colour and alpha factors were saved apart because the earlier state may use different ones
    // for each.
    glBlendFuncSeparate(static_cast<GLenum>(sourceRgb_), static_cast<GLenum>(destinationRgb_),
                        static_cast<GLenum>(sourceAlpha_), static_cast<GLenum>(destinationAlpha_));
}

}  // namespace orbitra
