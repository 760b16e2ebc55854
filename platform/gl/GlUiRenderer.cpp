#include "gl/GlUiRenderer.h"

#include <algorithm>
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

// Both faces in one texture, the regular above the bold, so any text is one texture read.
GLuint uploadAtlases(const FontAtlas& regular, const FontAtlas& bold) {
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
    return texture;
}

Mat4 canvasProjection(UiRect area) {
    return Mat4::orthographic(area.origin.x, area.origin.x + area.size.x, area.origin.y + area.size.y, area.origin.y,
                              -1.0f, 1.0f);
}

}  // namespace

GlUiRenderer::GlUiRenderer(const AssetLibrary& assets, const FontAtlas& regular, const FontAtlas& bold)
    : atlas_(uploadAtlases(regular, bold)), list_(assets, regular, bold), batch_(regular.height(), bold.height()) {}

GlUiRenderer::~GlUiRenderer() { glDeleteTextures(1, &atlas_); }

void GlUiRenderer::drawCanvases(const World& world, int viewportWidth, int viewportHeight,
                                std::optional<Vec2> heldPoint) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    area_ = canvasArea(world.canvasHeight());
    list_.build(world, heldPoint);
    batchList();
    drawBatch(canvasProjection(area_), false);
}

// The texts are drawn far to near: they write no depth, so a nearer sign's plate must come last
// to stand in front of a farther one's.
void GlUiRenderer::drawWorldText(const World& world, const Mat4& viewProjection, bool sharp) {
    worldTexts_.clear();
    for (const GameObject* object : world.objects()) {
        const WorldText* text = object->getComponent<WorldText>();
        if (text != nullptr && text->enabled && text->sharp == sharp && object->alive() &&
            object->activeInHierarchy() && !text->text.empty()) {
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
            batch_.addText(std::get<TextRun>(item), list_.glyphs(), placement);
        }
    }
}

void GlUiRenderer::drawBatch(const Mat4& matrix, bool depthTested) {
    if (batch_.empty()) {
        return;
    }
    const GlUiPassState state(depthTested);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    batch_.draw(shader_, matrix);
}

}  // namespace orbitra
