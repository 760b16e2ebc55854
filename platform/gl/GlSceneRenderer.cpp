/*
 * Turns the draw list of a camera into instanced GL calls. Each drawCamera() sets the shared
 * uniforms on all three programs, packs every mesh item into one instance buffer, then draws solid
 * things, shadows, transparent things and sparks in that order. The buffer holds the groups back
 * to back, so each group is found by the sizes of those before it. The sharp group is uploaded
 * along with them but left for drawSharp(), which reuses the buffer, the uniforms and the saved
 * items and so has to follow drawCamera().
 */
#include "gl/GlSceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/MessageText.h"
#include "gl/GlBufferOffset.h"
#include "gl/GlSceneShaders.h"
#include "orbitra/Render.h"
#include "scene/World.h"

namespace orbitra {

namespace {

namespace shaders = scene_shaders;

// Per-instance data of a mesh: the model matrix's four columns, the colour, and 1 if lit.
constexpr GLuint kFirstInstanceAttribute = 2;
constexpr std::size_t kModelFloats = 16;
// 16 + 4 + 1 = 21 floats, a stride of 84 bytes. appendInstance(), pointInstanceAttributes() and
// attribute locations 2 to 7 in the shaders must agree on this layout.
constexpr std::size_t kInstanceFloats = kModelFloats + 4 + 1;
constexpr auto kInstanceStride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
// Per-spark data: position and size, then the colour.
constexpr std::size_t kSparkFloats = 8;
constexpr auto kSparkStride = static_cast<GLsizei>(kSparkFloats * sizeof(float));

// Without a light, glass still catches a highlight from the sky straight above.
constexpr Vec3 kSkyHighlightDirection{0.0f, 1.0f, 0.0f};
constexpr float kSkyHighlight = 0.8f;
// The key light of sharp meshes on a screen without a light: from above, left and in front.
constexpr Vec3 kSharpKeyLight{0.45f, -0.8f, 0.5f};
constexpr Rgba kSharpKeyLightColor{0.55f, 0.53f, 0.5f, 1.0f};

void setVec3(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
void setRgb(GLint location, const Rgba& c) { glUniform3f(location, c.r, c.g, c.b); }

// Lit and unlit items may share a run, since that flag travels with each instance. Mesh, winding
// and program are set per draw call, so a change in one of them ends the run.
bool sameRun(const DrawItem& a, const DrawItem& b) {
    const bool glassA = a.look == MaterialLook::Glass;
    const bool glassB = b.look == MaterialLook::Glass;
    return a.mesh == b.mesh && a.mirrored == b.mirrored && glassA == glassB;
}

void appendInstance(std::vector<float>& data, const DrawItem& item) {
    data.insert(data.end(), item.model.m.begin(), item.model.m.end());
    data.insert(data.end(), {item.color.r, item.color.g, item.color.b, item.color.a,
                             item.look == MaterialLook::Unlit ? 0.0f : 1.0f});
}

}  // namespace

// A name the program lacks gives -1, which glUniform calls silently ignore, so one set of names
// serves all three programs.
GlSceneRenderer::FrameUniforms::FrameUniforms(const GlProgram& p)
    : viewProjection(p.uniform("u_viewProjection")),
      cameraPosition(p.uniform("u_cameraPosition")),
      cameraRight(p.uniform("u_cameraRight")),
      cameraUp(p.uniform("u_cameraUp")),
      fogColor(p.uniform("u_fogColor")),
      fogStart(p.uniform("u_fogStart")),
      fogScale(p.uniform("u_fogScale")),
      ambient(p.uniform("u_ambient")),
      lightDirection(p.uniform("u_lightDirection")),
      lightColor(p.uniform("u_lightColor")),
      highlightDirection(p.uniform("u_highlightDirection")),
      highlightColor(p.uniform("u_highlightColor")) {}

// GLSL needs a function declared before it is called, so the shared pieces come ahead of the stage
// that uses them.
GlSceneRenderer::GlSceneRenderer()
    : surface_("scene surface",
               concat({shaders::kInstance, shaders::kFogAmount, shaders::kLighting, shaders::kSurfaceVertex}),
               shaders::kSurfaceFragment),
      glass_("scene glass", concat({shaders::kInstance, shaders::kGlassVertex}),
             concat({shaders::kFog, shaders::kLighting, shaders::kGlassFragment})),
      sparks_("scene sparks", shaders::kSparkVertex, concat({shaders::kFog, shaders::kSparkFragment})) {
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const GlMesh& mesh : meshes_.all()) {
        mesh.bind();
        // Six attributes, 2 to 7: four matrix columns, the colour and the lit flag. A divisor of 1
        // advances them once per instance instead of once per vertex. The vertex array remembers
        // this, so drawing only has to move the pointers.
        for (GLuint a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + 6; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        pointInstanceAttributes(0);
    }
    glGenVertexArrays(1, &sparkArray_);
    glGenBuffers(1, &sparkBuffer_);
    glBindVertexArray(sparkArray_);
    glBindBuffer(GL_ARRAY_BUFFER, sparkBuffer_);
    // Two vec4s at bytes 0 and 16 of a 32-byte spark. There is no per-vertex data, because the
    // shader makes the corners from the vertex number.
    for (GLuint a = 0; a < 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, kSparkStride, glBufferOffset(a * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
}

GlSceneRenderer::~GlSceneRenderer() {
    glDeleteVertexArrays(1, &sparkArray_);
    glDeleteBuffers(1, &sparkBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Once a program is linked, asking it also makes it current, so this call can change the GL
// program in use.
bool GlSceneRenderer::ready() const { return surface_.ready() && glass_.ready() && sparks_.ready(); }

// GL ES 3.0 has no draw call that starts at a given instance, so the start is built into the
// pointers instead. For instance 3 the base is 3 * 84 = 252 bytes, with the colour at 316 and the
// lit flag at 332. The mesh's vertex array and instanceBuffer_ must both be bound.
void GlSceneRenderer::pointInstanceAttributes(std::size_t firstInstance) const {
    const std::size_t base = firstInstance * kInstanceFloats * sizeof(float);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kFirstInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              glBufferOffset(base + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(kFirstInstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          glBufferOffset(base + kModelFloats * sizeof(float)));
    glVertexAttribPointer(kFirstInstanceAttribute + 5, 1, GL_FLOAT, GL_FALSE, kInstanceStride,
                          glBufferOffset(base + (kModelFloats + 4) * sizeof(float)));
}

void GlSceneRenderer::drawCamera(const World& world, const Camera& camera, int viewportWidth, int viewportHeight,
                                 double time) {
    const float aspect = static_cast<float>(viewportWidth) / static_cast<float>(std::max(viewportHeight, 1));
    const DrawList list(world, camera, aspect, time);

    // glClear ignores the viewport but obeys the scissor box, which keeps the clear inside the
    // given size. It also obeys the depth mask, hence the mask is switched on first.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, viewportWidth, viewportHeight);
    const Rgba clear = camera.fogBackground ? world.renderSettings().fogColor : camera.background;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    setFrameUniforms(list, world);
    uploadInstances(list);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    drawRuns(list.opaque(), 0);

    // See-through things over the solid ones, blended, leaving the depth buffer as it is.
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that an opaque picture stays opaque: 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // With 10 opaque items and 4 shadows, the shadows start at instance 10 and the transparent
    // items at 14.
    drawRuns(list.shadows(), list.opaque().size());
    drawRuns(list.transparent(), list.opaque().size() + list.shadows().size());
    // The last run may have left either winding as the front, so culling could drop the spark
    // quads.
    glDisable(GL_CULL_FACE);
    drawSparks(list);

    // Depth writes have to be back on, or a later depth clear would have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    // Copied, because the list ends with this call while drawSharp() runs later.
    sharp_ = list.sharp();
    sharpFirstInstance_ = list.opaque().size() + list.shadows().size() + list.transparent().size();
}

void GlSceneRenderer::drawSharp() {
    if (sharp_.empty()) {
        return;
    }
    glDepthMask(GL_TRUE);
    // The scene's depth is dropped so that nothing in it can hide the sharp meshes, which are then
    // tested only against each other.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only the surface program gets the key light. The values stay in the program until the next
    // setFrameUniforms() overwrites them.
    if (!lit_) {
        const FrameUniforms& u = surface_.use();
        // The shader wants a unit vector towards the light, so the direction is reversed and
        // divided by its length of about 1.045, giving roughly (-0.43, 0.77, -0.48).
        setVec3(u.lightDirection, -kSharpKeyLight * (1.0f / kSharpKeyLight.length()));
        setRgb(u.lightColor, kSharpKeyLightColor);
    }
    drawRuns(sharp_, sharpFirstInstance_);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void GlSceneRenderer::setFrameUniforms(const DrawList& list, const World& world) {
    const RenderSettings& settings = world.renderSettings();
    const CameraView& view = list.view();
    // A fog from 20 to 120 gives 0.01, so a point 70 away is half fogged. The lower limit avoids
    // dividing by zero when end and start meet, and turns the fog into a nearly hard edge. Zero
    // switches it off.
    const float fogScale = settings.fog ? 1.0f / std::fmax(settings.fogEnd - settings.fogStart, 1e-4f) : 0.0f;
    const SceneLight light = list.light().value_or(SceneLight{Vec3::forward(), Rgba::black()});
    const bool lit = list.light().has_value();
    lit_ = lit;
    const Rgba highlight = lit ? light.color : Rgba{kSkyHighlight, kSkyHighlight, kSkyHighlight, 1.0f};
    for (const Program* p : {&surface_, &glass_, &sparks_}) {
        // glUniform calls write to the current program, so use() must come before them.
        const FrameUniforms& u = p->use();
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view.viewProjection().data());
        setVec3(u.cameraPosition, view.position());
        setVec3(u.cameraRight, view.right());
        setVec3(u.cameraUp, view.up());
        setRgb(u.fogColor, settings.fogColor);
        glUniform1f(u.fogStart, settings.fogStart);
        glUniform1f(u.fogScale, fogScale);
        setRgb(u.ambient, settings.ambient);
        setVec3(u.lightDirection, -light.direction);
        setRgb(u.lightColor, light.color);
        setVec3(u.highlightDirection, lit ? -light.direction : kSkyHighlightDirection);
        setRgb(u.highlightColor, highlight);
    }
}

void GlSceneRenderer::uploadInstances(const DrawList& list) {
    instanceData_.clear();
    // This order is what the first-instance sums in drawCamera() count on. Change both together.
    for (const auto* items : {&list.opaque(), &list.shadows(), &list.transparent(), &list.sharp()}) {
        for (const DrawItem& item : *items) {
            appendInstance(instanceData_, item);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);
}

// Draws neighbouring items that match with one call each, keeping the list's order. Meshes A, A,
// B, A with firstInstance 10 make three calls, starting at instances 10, 12 and 13; the last A is
// not joined to the first two.
void GlSceneRenderer::drawRuns(const std::vector<DrawItem>& items, std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const Program* current = nullptr;
    for (std::size_t start = 0; start < items.size();) {
        const DrawItem& first = items[start];
        std::size_t end = start + 1;
        while (end < items.size() && sameRun(first, items[end])) {
            ++end;
        }
        const Program& program = first.look == MaterialLook::Glass ? glass_ : surface_;
        if (&program != current) {
            program.use();
            current = &program;
        }
        // Meshes are wound outwards in a left-handed world, which the view's mirror turns clockwise.
        glFrontFace(first.mirrored ? GL_CCW : GL_CW);
        const GlMesh& mesh = meshes_[first.mesh];
        mesh.bind();
        // Has to follow mesh.bind(), since the pointers are stored in whichever vertex array is
        // bound.
        pointInstanceAttributes(firstInstance + start);
        mesh.drawInstances(static_cast<GLsizei>(end - start));
        start = end;
    }
}

// Depends on the blending, depth test and read-only depth buffer that drawCamera() has set up.
void GlSceneRenderer::drawSparks(const DrawList& list) {
    if (list.particles().empty()) {
        return;
    }
    sparkData_.clear();
    for (const ParticleSprite& spark : list.particles()) {
        sparkData_.insert(sparkData_.end(), {spark.position.x, spark.position.y, spark.position.z, spark.size,
                                             spark.color.r, spark.color.g, spark.color.b, spark.color.a});
    }
    sparks_.use();
    glBindVertexArray(sparkArray_);
    glBindBuffer(GL_ARRAY_BUFFER, sparkBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sparkData_.size() * sizeof(float)), sparkData_.data(),
                 GL_STREAM_DRAW);
    // Vertices 0 to 3 become the corners (-1,-1), (1,-1), (-1,1) and (1,1), in the order a strip
    // needs for a quad.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(list.particles().size()));
}

}  // namespace orbitra
