/*
 * Draws a frame into an off-screen target in a fixed order: the scene, the first pass of world
 * text, the optional blur, the sharp meshes, the second pass of world text and last the canvases.
 * Whatever is drawn before the blur is softened by it, and whatever comes after stays crisp. The
 * target keeps the finished picture and its size, which present() and capturePng() read later.
 * prepare() chooses the camera and blur by the same rules as drawing, so it readies what the next
 * draw will ask for.
 */
#include "gl/GlRenderer.h"

#include "gl/GlBlur.h"
#include "gl/GlFrameTarget.h"
#include "gl/GlSceneRenderer.h"
#include "gl/GlUiRenderer.h"
#include "orbitra/GameObject.h"
#include "orbitra/Render.h"
#include "render/CameraView.h"
#include "render/PngFile.h"
#include "scene/World.h"
#include "ui/CanvasViewport.h"

namespace orbitra {

namespace {

// The camera whose picture is seen: cameras draw in ascending depth and each clears the whole
// picture first, so only the last active, enabled one shows. Drawing the others would be wasted.
const Camera* visibleCamera(const World& world) {
    const Camera* visible = nullptr;
    for (const GameObject* object : world.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) {
            continue;
        }
        const Camera* camera = object->getComponent<Camera>();
        // On equal depth the later object wins: depths 0, 1, 1 choose the third camera.
        if (camera != nullptr && camera->enabled && (visible == nullptr || camera->depth >= visible->depth)) {
            visible = camera;
        }
    }
    return visible;
}

// The blur the camera's picture gets, if any.
const BlurEffect* blurOf(const Camera& camera) {
    const BlurEffect* blur = camera.gameObject().getComponent<BlurEffect>();
    return blur != nullptr && blur->enabled ? blur : nullptr;
}

}  // namespace

// fonts_ is declared first and so is initialised first, which matters because ui_ dereferences its
// regular and bold fonts. Both must be set.
GlRenderer::GlRenderer(const AssetLibrary& assets, Fonts fonts)
    : fonts_(std::move(fonts)),
      target_(std::make_unique<GlFrameTarget>()),
      scene_(std::make_unique<GlSceneRenderer>()),
      blur_(std::make_unique<GlBlur>()),
      ui_(std::make_unique<GlUiRenderer>(assets, *fonts_.regular, *fonts_.bold)) {}

// Defined here, where the types behind the unique_ptrs are complete, as the header only declares
// them.
GlRenderer::~GlRenderer() = default;

void GlRenderer::draw(const World& world, double time, const CanvasViewport& viewport, std::optional<Vec2> heldPoint) {
    target_->bind(viewport.width(), viewport.height());
    drawCamera(world, time);
    ui_->drawCanvases(world, target_->width(), target_->height(), heldPoint);
}

void GlRenderer::prepare(const World& world, const CanvasViewport& viewport) {
    target_->resize(viewport.width(), viewport.height());
    const Camera* camera = visibleCamera(world);
    if (const BlurEffect* blur = camera != nullptr ? blurOf(*camera) : nullptr) {
        blur_->prepare(viewport.width(), blur->radius);
    }
}

// Stops at the first part that is not ready, so the later ones are not asked until a following
// call.
bool GlRenderer::ready() const { return scene_->ready() && blur_->ready() && ui_->ready(); }

void GlRenderer::drawCamera(const World& world, double time) {
    const Camera* camera = visibleCamera(world);
    if (camera == nullptr) {
        // With no camera there is no scene, world text or blur, but draw() still puts the canvases
        // over this black picture.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const int width = target_->width();
    const int height = target_->height();
    scene_->drawCamera(world, *camera, width, height, time);
    const Mat4 viewProjection =
        CameraView(*camera, static_cast<float>(width) / static_cast<float>(height)).viewProjection();
    ui_->drawWorldText(world, viewProjection, false);
    if (const BlurEffect* blur = blurOf(*camera)) {
        blur_->apply(target_->colorTexture(), width, height, blur->radius);
        // The blur draws through framebuffers of its own.
        target_->bind(width, height);
    }
    // Relies on the instances and uniforms that scene_->drawCamera() left behind above, so it
    // cannot run before it.
    scene_->drawSharp();
    ui_->drawWorldText(world, viewProjection, true);
}

void GlRenderer::present(const CanvasViewport& viewport, int windowWidth, int windowHeight) {
    target_->present(viewport, windowWidth, windowHeight);
}

bool GlRenderer::capturePng(const std::filesystem::path& file) {
    return writePng(file, target_->width(), target_->height(), target_->readPixels(), true);
}

}  // namespace orbitra
