#pragma once

#include <vector>

#include "gl/Gl.h"
#include "gl/GlMeshCache.h"
#include "gl/GlProgramWith.h"
#include "render/DrawList.h"

namespace orbitra {

class Camera;
class World;

// Draws what a camera sees of the world: meshes lit by the first active light and the ambient
// light, fogged by distance; glass as a clear, shiny see-through look; particle sparks as small
// camera-facing gems. Meshes are uploaded once; each frame uploads one buffer of per-instance
// data and draws each run of same-mesh items with one instanced call.
class GlSceneRenderer {
public:
    // Starts compiling the programs (see GlProgram) and uploads the meshes: needs a current GL
    // context.
    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Draws into the bound framebuffer (which needs a depth buffer), whose viewport is the whole
    // viewportWidth x viewportHeight, after clearing it to the camera's background colour. `time` is the engine time,
    // which the particle bursts play out by. Leaves depth test, culling and blending off.
    void drawCamera(const World& world, const Camera& camera, int viewportWidth, int viewportHeight, double time);
    // Draws the sharp meshes of the last drawCamera over what the bound framebuffer holds now
    // (the blurred picture), after clearing its depth. Without a scene light they take a key
    // light of their own, so a figure shown on an ambient-lit screen still reads as solid.
    void drawSharp();
    // True once the programs are compiled and linked (see GlProgram::ready).
    bool ready() const;

private:
    // Where a program keeps the per-frame values; -1 for those it does not use.
    struct FrameUniforms {
        explicit FrameUniforms(const GlProgram& program);
        GLint viewProjection, cameraPosition, cameraRight, cameraUp;
        GLint fogColor, fogStart, fogScale;
        GLint ambient, lightDirection, lightColor, highlightDirection, highlightColor;
    };
    using Program = GlProgramWith<FrameUniforms>;

    void setFrameUniforms(const DrawList& list, const World& world);
    void uploadInstances(const DrawList& list);
    void drawRuns(const std::vector<DrawItem>& items, std::size_t firstInstance);
    void pointInstanceAttributes(std::size_t firstInstance) const;
    void drawSparks(const DrawList& list);

    Program surface_;
    Program glass_;
    Program sparks_;
    GlMeshCache meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint sparkArray_ = 0;
    GLuint sparkBuffer_ = 0;
    std::vector<float> instanceData_;
    std::vector<float> sparkData_;
    // The sharp items of the last camera drawn, and where their instances start in the buffer.
    std::vector<DrawItem> sharp_;
    std::size_t sharpFirstInstance_ = 0;
    bool lit_ = false;
};

}  // namespace orbitra
