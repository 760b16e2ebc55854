#include "gl/GlUiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "gl/GlUiPassState.h"
#include "orbitra/EngineError.h"
#include "orbitra/Ui.h"
#include "scene/World.h"
#include "ui/CanvasArea.h"
#include "ui/FontAtlas.h"
#include "ui/WorldTextPlacement.h"

namespace orbitra {

namespace {

// Both faces in one texture, the regular above the bold, so any text is one texture read. The
// glyphs baked so far go with it.
GLuint uploadAtlases(FontAtlas& regular, FontAtlas& bold) {
    if (regular.width() != bold.width()) {
        throw EngineError("the regular and bold font atlases must be equally wide");
    }
    std::vector<uint8_t> pixels = regular.pixels();
    pixels.insert(pixels.end(), bold.pixels().begin(), bold.pixels().end());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, regular.width(), regular.height() + bold.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    regular.takeChangedRows();
    bold.takeChangedRows();
    return texture;
}

// The face's rows baked since the last upload, into its part of the bound texture. Its rows are
// whole (the atlas's width is a multiple of 4), so the unpack alignment does not matter.
void uploadChangedRows(FontAtlas& face, int firstRow) {
    const FontAtlas::Rows rows = face.takeChangedRows();
    if (rows.count > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow + rows.top, face.width(), rows.count, GL_RED, GL_UNSIGNED_BYTE,
                        face.pixels().data() + static_cast<std::ptrdiff_t>(rows.top) * face.width());
    }
}

// The object's world text when it has one to show.
const WorldText* shownText(const GameObject& object) {
    const WorldText* text = object.getComponent<WorldText>();
    return text != nullptr && text->enabled && object.alive() && object.activeInHierarchy() && !text->text.empty()
               ? text
               : nullptr;
}

Mat4 canvasProjection(UiRect area) {
    return Mat4::orthographic(area.origin.x, area.origin.x + area.size.x, area.origin.y + area.size.y, area.origin.y,
                              -1.0f, 1.0f);
}

}  // namespace

GlUiRenderer::GlUiRenderer(const AssetLibrary& assets, FontAtlas& regular, FontAtlas& bold)
    : regular_(&regular),
      bold_(&bold),
      atlas_(uploadAtlases(regular, bold)),
      list_(assets, regular, bold),
      batch_(regular.height(), bold.height()) {}

GlUiRenderer::~GlUiRenderer() { glDeleteTextures(1, &atlas_); }

void GlUiRenderer::drawCanvases(const World& world, int viewportWidth, int viewportHeight,
                                std::optional<Vec2> heldPoint) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    area_ = canvasArea(world.canvasHeight());
    list_.build(world, heldPoint);
    batchList();
    drawBatch(canvasProjection(area_), false);
    bakeAhead();
}

bool GlUiRenderer::bakeGlyphsShown(const World& world, const LoadPause& pause) {
    list_.build(world, std::nullopt);
    if (!bakeListGlyphs(pause)) {
        return false;
    }
    for (const GameObject* object : world.objects()) {
        if (const WorldText* text = shownText(*object)) {
            WorldTextPlacement::layOut(*text, list_);
            if (!bakeListGlyphs(pause)) {
                return false;
            }
        }
    }
    return true;
}

bool GlUiRenderer::bakeListGlyphs(const LoadPause& pause) {
    for (const UiDrawItem& item : list_.items()) {
        if (const auto* run = std::get_if<TextRun>(&item)) {
            FontAtlas& face = run->bold ? *bold_ : *regular_;
            for (std::size_t i = run->firstGlyph; i < run->firstGlyph + run->glyphCount; ++i) {
                if (face.bake(list_.glyphs()[i].character) && pause && pause()) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The texts are drawn far to near: they write no depth, so a nearer sign's plate must come last
// to stand in front of a farther one's.
void GlUiRenderer::drawWorldText(const World& world, const Mat4& viewProjection, bool sharp) {
    worldTexts_.clear();
    for (const GameObject* object : world.objects()) {
        const WorldText* text = shownText(*object);
        if (text != nullptr && text->sharp == sharp) {
            worldTexts_.push_back({viewProjection.projectiveW(object->transform().position()), object, text});
        }
    }
    std::stable_sort(worldTexts_.begin(), worldTexts_.end(),
                     [](const DepthOrdered& a, const DepthOrdered& b) { return a.depth > b.depth; });
    batch_.clear();
    for (const DepthOrdered& entry : worldTexts_) {
        WorldTextPlacement::layOut(*entry.text, list_);
        addListToBatch(WorldTextPlacement::of(*entry.object, *entry.text, list_.font(entry.text->bold)));
    }
    drawBatch(viewProjection, true);
}

void GlUiRenderer::drawOverlayPanel(const std::string& sprite, UiRect rect, Rgba color) {
    list_.clear();
    list_.addSprite(sprite, rect, color);
    batchList();
    drawBatch(canvasProjection(area_), false);
}

void GlUiRenderer::drawOverlayText(std::string_view text, UiRect rect, float size, Rgba color, bool bold) {
    list_.clear();
    list_.addText(text, rect, size, TextAlign::Center, color, bold);
    batchList();
    drawBatch(canvasProjection(area_), false);
}

void GlUiRenderer::batchList() {
    batch_.clear();
    addListToBatch(Mat4::identity());
}

void GlUiRenderer::addListToBatch(const Mat4& placement) {
    for (const UiDrawItem& item : list_.items()) {
        if (const auto* quad = std::get_if<SpriteQuad>(&item)) {
            batch_.addSprite(*quad, placement);
        } else {
            addText(std::get<TextRun>(item), placement);
        }
    }
}

void GlUiRenderer::addText(const TextRun& run, const Mat4& placement) {
    FontAtlas& face = run.bold ? *bold_ : *regular_;
    for (std::size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
        bakedInFrame_ = face.bake(list_.glyphs()[i].character) || bakedInFrame_;
    }
    batch_.addText(run, list_.glyphs(), placement);
}

// Once a frame, after the canvases: a frame that baked glyphs of its own bakes none ahead, so no
// frame pays for both. What this bakes goes to the texture with the next batch.
void GlUiRenderer::bakeAhead() {
    if (!bakedInFrame_ && !regular_->bakeAhead(kGlyphsAheadPerFrame)) {
        bold_->bakeAhead(kGlyphsAheadPerFrame);
    }
    bakedInFrame_ = false;
}

void GlUiRenderer::drawBatch(const Mat4& matrix, bool depthTested) {
    if (batch_.empty()) {
        return;
    }
    const GlUiPassState state(depthTested);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    uploadChangedRows(*regular_, 0);
    uploadChangedRows(*bold_, regular_->height());
    batch_.draw(shader_, matrix);
}

}  // namespace orbitra
