#pragma once

#include <array>
#include <memory>

#include "gl/Gl.h"
#include "gl/GlProgramWith.h"
#include "render/BlurKernel.h"

namespace orbitra {

// A full-screen gaussian blur in two separable passes, across then down. Blurs of a pixel or more
// run at half resolution through two textures of the blur's own, and a bilinear copy brings the
// result back to full size: the blur hides the coarser grid, and most of the work is done on a
// quarter of the pixels. Smaller blurs go across into one such texture and straight back down
// into the picture. Needs a current GL context.
class GlBlur {
public:
    GlBlur();
    ~GlBlur();
    GlBlur(const GlBlur&) = delete;
    GlBlur& operator=(const GlBlur&) = delete;

    // Blurs a width x height colour texture in place; the radius is BlurEffect::radius (see
    // BlurPlan). Leaves its own framebuffer bound (the caller binds its target again, so no GL
    // state is read back) and depth test, culling and blending off.
    void apply(GLuint colorTexture, int width, int height, float radius);
    // Starts compiling the programs a blur of that radius over a picture that wide needs, so that
    // apply need not wait for them (see GlProgram).
    void prepare(int width, float radius);
    // True once every program made so far is compiled and linked.
    bool ready() const;

private:
    // A texture of the blur's own with a framebuffer that draws into it.
    struct WorkTarget {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
    };
    // The uniforms of the blur program for one number of taps. A loop of fixed length compiles to
    // straight code, much faster on a software rasteriser than a loop bounded by a uniform.
    struct TapUniforms {
        explicit TapUniforms(const GlProgram& program);
        GLint step;
        GLint centreWeight;
        GLint taps;
    };
    using TapProgram = GlProgramWith<TapUniforms>;
    // The passes of one blur: across into the work texture, then down, at full resolution or
    // into the second work texture and copied back up (a pass of no taps).
    struct Passes {
        BlurPlan plan;
        BlurKernel across;
        BlurKernel down;
    };

    static void resize(WorkTarget& target, int width, int height);
    static Passes passesFor(int width, float radius);
    const TapProgram& programFor(std::size_t taps);
    void pass(GLuint source, GLuint targetFramebuffer, int targetWidth, int targetHeight, float stepX, float stepY,
              const BlurKernel& kernel);

    // Made when a blur first needs them.
    std::array<std::unique_ptr<TapProgram>, BlurKernel::kMaxTaps + 1> programs_;
    GLuint vertexArray_ = 0;
    GLuint sampler_ = 0;
    WorkTarget across_;
    WorkTarget down_;
    GLuint pictureFramebuffer_ = 0;
};

}  // namespace orbitra
