/*
 * Blurs a picture in place with full-screen draws: horizontally into a work texture, then
 * vertically, either straight into the picture or through a second work texture that is stretched
 * back over it. passesFor derives the plan and kernels for both prepare and apply, so programs
 * compiled ahead are the ones drawn with. Programs are kept by tap count, and pass does one draw
 * with whichever its kernel needs. The work textures get storage only once apply knows the size.
 */
#include "gl/GlBlur.h"

#include <algorithm>
#include <array>
#include <string>

#include "render/BlurKernel.h"

namespace orbitra {

namespace {

// A triangle that covers the screen, made from the vertex number.
constexpr const char* kVertex = R"(
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    v_uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Sums the centre and TAPS pairs of fetches either side of it; TAPS is fixed per program.
constexpr const char* kFragment = R"(
uniform sampler2D u_source;
uniform vec2 u_step;  // one source texel along the blur
uniform float u_centreWeight;
#if TAPS > 0
uniform vec2 u_taps[TAPS];  // offset in texels, weight
#endif
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 sum = texture(u_source, v_uv) * u_centreWeight;
#if TAPS > 0
    for (int i = 0; i < TAPS; ++i) {
        vec2 offset = u_step * u_taps[i].x;
        sum += (texture(u_source, v_uv + offset) + texture(u_source, v_uv - offset)) * u_taps[i].y;
    }
#endif
    o_color = sum;
}
)";

}  // namespace

GlBlur::TapUniforms::TapUniforms(const GlProgram& program)
    : step(program.uniform("u_step")),
      centreWeight(program.uniform("u_centreWeight")),
      taps(program.uniform("u_taps")) {
    // glUniform1i writes to the program in use, so this program must be current here. Unit 0 is
    // where apply binds the sampler and pass the source.
    glUniform1i(program.uniform("u_source"), 0);
}

GlBlur::GlBlur() {
    // Holds no attributes: the vertex shader makes its corners from gl_VertexID alone.
    glGenVertexArrays(1, &vertexArray_);
    glGenSamplers(1, &sampler_);
    // The work textures have one level and no filter settings of their own, so GL's default
    // mipmapped filter would leave them incomplete; this sampler overrides it. Clamping keeps
    // fetches beyond an edge from wrapping to the opposite side.
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (WorkTarget* target : {&across_, &down_}) {
        glGenTextures(1, &target->texture);
        glGenFramebuffers(1, &target->framebuffer);
    }
    glGenFramebuffers(1, &pictureFramebuffer_);
}

GlBlur::~GlBlur() {
    glDeleteFramebuffers(1, &pictureFramebuffer_);
    for (WorkTarget* target : {&across_, &down_}) {
        glDeleteFramebuffers(1, &target->framebuffer);
        glDeleteTextures(1, &target->texture);
    }
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlBlur::resize(WorkTarget& target, int width, int height) {
    // Repeated blurs at one size reuse the storage. Sizes start at 0 and apply asks for at least
    // 1, so the first call allocates.
    if (width == target.width && height == target.height) {
        return;
    }
    target.width = width;
    target.height = height;
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
}

GlBlur::Passes GlBlur::passesFor(int width, float radius) {
    const BlurPlan plan = BlurPlan::of(radius, width);
    // The across pass reads the full-size picture, so its sigma stays in picture pixels; the down
    // pass reads the reduced texture, so its sigma shrinks with it. A sigma of 4 with a divisor of
    // 2 gives kernels of sigma 4 and 2.
    return {plan, BlurKernel::gaussian(plan.sigmaPixels),
            BlurKernel::gaussian(plan.sigmaPixels / static_cast<float>(plan.divisor))};
}

void GlBlur::prepare(int width, float radius) {
    const Passes passes = passesFor(width, radius);
    if (passes.across.taps.empty() || width <= 0) {
        return;
    }
    programFor(passes.across.taps.size());
    programFor(passes.down.taps.size());
    // The program of no taps is the copy back to full size, which an undivided blur doesn't make.
    if (passes.plan.divisor != 1) {
        programFor(0);
    }
}

bool GlBlur::ready() const {
    // Empty slots count as ready, so this is also true before any program is made.
    return std::all_of(programs_.begin(), programs_.end(),
                       [](const std::unique_ptr<TapProgram>& program) { return !program || program->ready(); });
}

void GlBlur::apply(GLuint colorTexture, int width, int height, float radius) {
    const Passes passes = passesFor(width, radius);
    const BlurPlan& plan = passes.plan;
    const BlurKernel& across = passes.across;
    if (across.taps.empty() || width <= 0 || height <= 0) {
        return;
    }
    // Division rounds down: 1281 pixels with a divisor of 2 become 640. The minimum of 1 keeps a
    // very small picture from giving an empty texture.
    const int workWidth = std::max(1, width / plan.divisor);
    const int workHeight = std::max(1, height / plan.divisor);
    resize(across_, workWidth, workHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
    // Attached on every call, since the caller may pass a different texture each time.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    glBindVertexArray(vertexArray_);
    // The step is one texel of the source, not of the target: a 1280-wide picture steps by 1/1280
    // even when drawn into 640 pixels.
    pass(colorTexture, across_.framebuffer, workWidth, workHeight, 1.0f / static_cast<float>(width), 0.0f, across);
    const BlurKernel& down = passes.down;
    const float downStep = 1.0f / static_cast<float>(workHeight);
    if (plan.divisor == 1) {
        // The picture can be overwritten now because this pass reads across_; GL leaves sampling a
        // texture while drawing into it undefined.
        pass(across_.texture, pictureFramebuffer_, width, height, 0.0f, downStep, down);
    } else {
        resize(down_, workWidth, workHeight);
        pass(across_.texture, down_.framebuffer, workWidth, workHeight, 0.0f, downStep, down);
        pass(down_.texture, pictureFramebuffer_, width, height, 0.0f, 0.0f, BlurKernel{});
    }

    glBindVertexArray(0);
    // A sampler left on unit 0 would override the settings of textures drawn from that unit later.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

const GlBlur::TapProgram& GlBlur::programFor(std::size_t taps) {
    // The tap count is the index, 0 to kMaxTaps; at throws beyond that.
    std::unique_ptr<TapProgram>& program = programs_.at(taps);
    if (!program) {
        // The define needs no newline of its own, as kFragment begins with one.
        program = std::make_unique<TapProgram>("blur", kVertex,
                                               std::string("#define TAPS ") + std::to_string(taps) + kFragment);
    }
    return *program;
}

void GlBlur::pass(GLuint source, GLuint targetFramebuffer, int targetWidth, int targetHeight, float stepX, float stepY,
                  const BlurKernel& kernel) {
    // Flattened to offset, weight pairs to match the shader's vec2 array; only the first
    // kernel.taps.size() pairs are sent.
    std::array<float, 2 * BlurKernel::kMaxTaps> taps{};
    for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
        taps[2 * i] = kernel.taps[i].offset;
        taps[2 * i + 1] = kernel.taps[i].weight;
    }
    const TapUniforms& uniforms = programFor(kernel.taps.size()).use();
    glUniform2f(uniforms.step, stepX, stepY);
    glUniform1f(uniforms.centreWeight, kernel.centreWeight);
    glUniform2fv(uniforms.taps, static_cast<GLsizei>(kernel.taps.size()), taps.data());
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(0, 0, targetWidth, targetHeight);
    glBindTexture(GL_TEXTURE_2D, source);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), one triangle whose overhang is
    // clipped away, leaving the viewport covered.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace orbitra
