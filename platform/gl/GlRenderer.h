#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "math/Vec2.h"
#include "render/ScreenCapture.h"
#include "ui/Fonts.h"

namespace orbitra {

class AssetLibrary;
class CanvasViewport;
class GlBlur;
class GlFrameTarget;
class GlSceneRenderer;
class GlUiRenderer;
class World;

// Draws a frame: the picture of the camera that is seen (cameras draw in ascending depth, each
// clearing to its background, so the last one is all that shows), its blur when switched on, the
// 3D text it sees, then the canvases. It reads the
// world and never changes it. The picture is kept off screen, so a capture can read the last
// finished frame whenever the game asks.
class GlRenderer : public ScreenCapture {
public:
    // Needs a current GL ES 3.0 context. The fonts' glyphs are baked as they are first drawn (see
    // GlUiRenderer). Its programs are compiled by the driver meanwhile (see GlProgram): the first
    // draw waits for them, unless ready() says so.
    GlRenderer(const AssetLibrary& assets, Fonts fonts);
    ~GlRenderer() override;

    // Draws into the off-screen picture, sized to the viewport. heldPoint: where a finger or
    // mouse button is held, in canvas units, for the pressed look of buttons.
    void draw(const World& world, double time, const CanvasViewport& viewport, std::optional<Vec2> heldPoint);
    // Starts compiling what a draw of the world needs beyond the programs made at start (the
    // blur's of its camera), so that a page can wait for ready() without holding its thread.
    void prepare(const World& world, const CanvasViewport& viewport);
    // True once every program made so far is compiled and linked.
    bool ready() const;
    // The UI renderer, for a front end's own cards drawn over the picture after draw().
    GlUiRenderer& ui() { return *ui_; }
    // Shows the picture in the window.
    void present(const CanvasViewport& viewport, int windowWidth, int windowHeight);

    bool capturePng(const std::filesystem::path& file) override;

private:
    void drawCamera(const World& world, double time);

    Fonts fonts_;
    std::unique_ptr<GlFrameTarget> target_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlBlur> blur_;
    std::unique_ptr<GlUiRenderer> ui_;
};

}  // namespace orbitra
