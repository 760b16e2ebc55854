#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gl/Gl.h"
#include "gl/GlUiBatch.h"
#include "gl/GlUiShader.h"
#include "math/Mat4.h"
#include "math/Rgba.h"
#include "math/Vec2.h"
#include "ui/CanvasArea.h"
#include "ui/UiDrawList.h"
#include "ui/UiRect.h"

namespace orbitra {

class AssetLibrary;
class FontAtlas;
class World;

// Draws the UI over whatever the bound framebuffer holds: the canvases (the world's canvas,
// 720 wide and as tall as its canvas height, stretched over the whole viewport), the 3D texts of the scene, and a front
// end's own panels. Everything is alpha-blended and drawn as one batch per call; the GL state it changes (blending,
// depth test and writes, face culling) is put back as it was. Needs a current GL ES 3.0 context;
// the fonts must outlive it.
class GlUiRenderer {
public:
    GlUiRenderer(const AssetLibrary& assets, const FontAtlas& regular, const FontAtlas& bold);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Every active canvas, without depth test. heldPoint: where a pointer is held down, in canvas
    // units (the button under it looks pressed).
    void drawCanvases(const World& world, int viewportWidth, int viewportHeight, std::optional<Vec2> heldPoint);
    // Every active world text at its object's pose: centred on the object, capitals `size` high,
    // read from the side its object's -z faces. Tested against the depth buffer, never writing
    // it, and not fogged. sharp: the texts drawn after the blur, or those before it.
    void drawWorldText(const World& world, const Mat4& viewProjection, bool sharp);
    // Immediately, over the current viewport, in the canvas units of the last drawCanvases. An
    // unknown sprite throws EngineError.
    void drawOverlayPanel(const std::string& sprite, UiRect rect, Rgba color);
    void drawOverlayText(std::string_view text, UiRect rect, float size, Rgba color, bool bold);
    // The whole canvas as last drawn, in canvas units (a taller canvas reaches above 0 and below 1280).
    UiRect canvasRect() const { return area_; }
    // True once its programs are compiled and linked (see GlProgram::ready).
    bool ready() const { return shader_.ready(); }

private:
    void batchList();
    void drawBatch(const Mat4& matrix, bool depthTested);

    GlUiShader shader_;
    GLuint atlas_ = 0;
    // The canvas's rectangle as last drawn; the overlays share it.
    UiRect area_ = canvasArea(Canvas::kReferenceSize.y);
    UiDrawList list_;
    GlUiBatch batch_;
};

}  // namespace orbitra
