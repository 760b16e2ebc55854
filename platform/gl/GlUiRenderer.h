#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LoadPause.h"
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
class GameObject;
class WorldText;
class World;

// Draws the UI over whatever the bound framebuffer holds: the canvases (the world's canvas,
// 720 wide and as tall as its canvas height, stretched over the whole viewport), the 3D texts of the scene, and a front
// end's own panels. Everything is alpha-blended and drawn as one batch per call; the GL state it changes (blending,
// depth test and writes, face culling) is put back as it was. A glyph's distance field is baked
// into its font's atlas when first drawn, and the rows it changed go to the texture before the
// batch is drawn; the glyphs not drawn yet are baked a few a frame (kGlyphsAheadPerFrame), so a
// screen shown later, a run's among them, finds its glyphs ready. Needs a current GL ES 3.0
// context; the fonts must outlive it.
class GlUiRenderer {
public:
    // About 1 ms a frame in a browser (a glyph takes 0.2–0.3 ms there, 0.06 ms natively): both
    // faces are ready a second or two after the first frame.
    static constexpr int kGlyphsAheadPerFrame = 4;

    GlUiRenderer(const AssetLibrary& assets, FontAtlas& regular, FontAtlas& bold);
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
    // Bakes the glyphs the world's canvases and texts show now, until `pause` says stop: true once
    // none is left, so that a page can bake its first picture's glyphs in short tasks before it
    // draws.
    bool bakeGlyphsShown(const World& world, const LoadPause& pause);

private:
    // The batch made afresh from the draw list, on the canvas.
    void batchList();
    // Adds the draw list's items to the batch, carried by `placement` from layout coordinates.
    void addListToBatch(const Mat4& placement);
    // A run's glyphs, each baked first unless it already was.
    void addText(const TextRun& run, const Mat4& placement);
    // Bakes the draw list's glyphs; false when `pause` stopped it first.
    bool bakeListGlyphs(const LoadPause& pause);
    void bakeAhead();
    void drawBatch(const Mat4& matrix, bool depthTested);

    FontAtlas* regular_;
    FontAtlas* bold_;
    bool bakedInFrame_ = false;  // a glyph drawn this frame had its field baked
    GlUiShader shader_;
    GLuint atlas_ = 0;
    // The canvas's rectangle as last drawn; the overlays share it.
    UiRect area_ = canvasArea(Canvas::kReferenceSize.y);
    UiDrawList list_;
    GlUiBatch batch_;
    // The world texts of the pass being drawn, with their depth in front of the camera.
    struct DepthOrdered {
        float depth;
        const GameObject* object;
        const WorldText* text;
    };
    std::vector<DepthOrdered> worldTexts_;
};

}  // namespace orbitra
