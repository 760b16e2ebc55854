/*
 * Measures what a finished UI draw list and the world's texts put on the canvas. The constructor
 * walks the items in drawing order from the last full-screen backdrop on, so a text can be matched
 * with the pictures before it, and a later opaque picture can remove what was already gathered.
 * World texts are laid out one by one in their own plane and projected through the camera. Both
 * paths end in the same text record, whose layers give its contrast over a given sky.
 */
#include "ui/ScreenLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <variant>

#include "orbitra/Ui.h"
#include "render/CameraView.h"
#include "scene/World.h"
#include "ui/ContrastRatio.h"
#include "ui/FontAtlas.h"
#include "ui/UiDrawList.h"
#include "ui/WorldTextPlacement.h"

namespace orbitra {

namespace {

// The distance field's margin around a glyph's outline, in ems.
constexpr float kGlyphMargin = static_cast<float>(FontAtlas::kSpread) / static_cast<float>(FontAtlas::kBakeSize);

// Starts inside out, so the first point added sets both corners.
struct Bounds {
    Vec2 min{1e9f, 1e9f};
    Vec2 max{-1e9f, -1e9f};

    void add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    UiRect rect() const { return {min, max - min}; }
};

// Stops at half the size, so a narrow rectangle shrinks to its middle instead of turning negative:
// 6 off a width of 10 leaves 0.
UiRect inset(UiRect rect, float by) {
    const float x = std::min(by, rect.size.x / 2.0f);
    const float y = std::min(by, rect.size.y / 2.0f);
    return {{rect.origin.x + x, rect.origin.y + y}, {rect.size.x - 2.0f * x, rect.size.y - 2.0f * y}};
}

bool covers(UiRect outer, UiRect inner) {
    return outer.origin.x <= inner.origin.x && outer.origin.y <= inner.origin.y &&
           outer.origin.x + outer.size.x >= inner.origin.x + inner.size.x &&
           outer.origin.y + outer.size.y >= inner.origin.y + inner.size.y;
}

Vec2 centreOf(UiRect rect) { return rect.origin + rect.size * 0.5f; }

std::array<Vec2, 4> cornersOf(UiRect rect) {
    const Vec2 far = rect.origin + rect.size;
    return {rect.origin, far, Vec2{rect.origin.x, far.y}, Vec2{far.x, rect.origin.y}};
}

Rgba tinted(Rgba fill, Rgba tint) { return {fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, fill.a * tint.a}; }

// The quad's colour at a height of the canvas: its sprite's fill (a gradient from top to bottom),
// tinted by its image and changed by its control's state.
Rgba colourAt(const SpriteQuad& quad, float y) {
    if (quad.sprite == nullptr) {
        return quad.adjust.apply(quad.color);
    }
    // 0 at the quad's top and 1 at its bottom: y 110 on a quad from 100, 40 tall, gives 0.25. A
    // quad without height would divide by zero, so it takes the top colour.
    const float t = quad.rect.size.y > 0.0f ? (y - quad.rect.origin.y) / quad.rect.size.y : 0.0f;
    return quad.adjust.apply(tinted(lerp(quad.sprite->fillTop, quad.sprite->fillBottom, t), quad.color));
}

bool blocksTheScreen(const SpriteQuad& quad, UiRect canvas) {
    const Image* image = quad.source != nullptr ? quad.source->getComponent<Image>() : nullptr;
    return image != nullptr && image->blocksPresses && covers(quad.rect, canvas);
}

// Where the list's items of the screen in front begin: after the last full-screen backdrop's
// predecessors, so the backdrop itself is the first.
std::size_t frontScreenStart(const std::vector<UiDrawItem>& items, UiRect canvas) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const auto* quad = std::get_if<SpriteQuad>(&items[i]); quad != nullptr && blocksTheScreen(*quad, canvas)) {
            start = i;
        }
    }
    return start;
}

bool opaque(const SpriteQuad& quad) {
    constexpr float kSolid = 0.99f;
    const float alpha = quad.color.a * quad.adjust.opacity;
    // Both ends of the gradient must be solid, as one see-through end would let what lies beneath
    // show.
    return alpha >= kSolid && (quad.sprite == nullptr || (quad.sprite->fillTop.a * alpha >= kSolid &&
                                                          quad.sprite->fillBottom.a * alpha >= kSolid));
}

UiRect inkOf(const UiDrawList& list, const TextRun& run) {
    Bounds bounds;
    // Each glyph's quad carries the field's margin, 6/48 = 0.125 em: at a size of 32, 4 come off
    // every side.
    const float margin = kGlyphMargin * run.pixelSize;
    for (std::size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
        const UiRect outline = inset(list.glyphs()[i].rect, margin);
        bounds.add(outline.origin);
        bounds.add(outline.origin + outline.size);
    }
    return bounds.rect();
}

}  // namespace

// Blends each layer over the result so far, apart for top and bottom. The text is blended too,
// since its own colour may be see-through.
float ScreenLayout::Text::contrastOver(Rgba sky) const {
    Rgba top = sky;
    Rgba bottom = sky;
    for (const Layer& layer : behind) {
        top = blendOver(layer.top, top);
        bottom = blendOver(layer.bottom, bottom);
    }
    return std::min(contrastRatio(blendOver(color, top), top), contrastRatio(blendOver(color, bottom), bottom));
}

ScreenLayout::ScreenLayout(const UiDrawList& canvases, UiRect canvas) : canvas_(canvas) {
    const std::vector<UiDrawItem>& items = canvases.items();
    std::vector<const SpriteQuad*> drawn;
    for (std::size_t i = frontScreenStart(items, canvas); i < items.size(); ++i) {
        if (const auto* quad = std::get_if<SpriteQuad>(&items[i])) {
            // Hiding comes before this quad's own target is added, or an opaque button would
            // remove itself.
            if (opaque(*quad)) {
                hideUnder(quad->rect);
            }
            drawn.push_back(quad);
            const Button* button = quad->source != nullptr ? quad->source->getComponent<Button>() : nullptr;
            if (button != nullptr && button->enabled && quad->source->getComponent<Image>() != nullptr) {
                targets_.push_back({quad->source, quad->rect});
            }
            continue;
        }
        const auto& run = std::get<TextRun>(items[i]);
        const TextLabel* label = run.source != nullptr ? run.source->getComponent<TextLabel>() : nullptr;
        if (label == nullptr) {
            continue;
        }
        Text text{run.source, label->text, {}, inkOf(canvases, run), run.pixelSize, run.color, {}, false};
        text.box = text.ink;
        // drawn holds just the pictures earlier in the list, so those beneath the text. One from
        // the text's own object becomes its box; of several, the last wins.
        for (const SpriteQuad* quad : drawn) {
            if (quad->source == run.source) {
                text.box = quad->rect;
            }
            // The ink's centre decides whether a picture counts as behind, so one that reaches
            // merely the text's edge is left out.
            if (quad->shownPart().contains(centreOf(text.ink))) {
                text.behind.push_back(
                    {colourAt(*quad, text.ink.origin.y), colourAt(*quad, text.ink.origin.y + text.ink.size.y)});
            }
        }
        texts_.push_back(std::move(text));
    }
}

// Partly covered entries stay. Texts are judged by their ink, not their plate.
void ScreenLayout::hideUnder(UiRect cover) {
    std::erase_if(targets_, [&](const Target& target) { return covers(cover, target.rect); });
    std::erase_if(texts_, [&](const Text& text) { return covers(cover, text.ink); });
}

void ScreenLayout::addWorldTexts(const World& world, const CameraView& view, UiDrawList& scratch) {
    const auto toCanvas = [&](Vec3 point) {
        // Normalised device coordinates have y up while the canvas has y down, hence the flip: (0,
        // 0) lands in the canvas's middle and y 1 on its top edge.
        const Vec3 ndc = view.viewProjection().project(point);
        return Vec2{canvas_.origin.x + (ndc.x + 1.0f) * 0.5f * canvas_.size.x,
                    canvas_.origin.y + (1.0f - ndc.y) * 0.5f * canvas_.size.y};
    };
    for (const GameObject* object : world.objects()) {
        const WorldText* label = object->getComponent<WorldText>();
        // The depth test takes the object's position and comes before projecting, as a point
        // behind the camera could still land on the canvas, mirrored.
        if (label == nullptr || !label->enabled || !object->alive() || !object->activeInHierarchy() ||
            label->text.empty() || view.depthOf(object->transform().position()) <= 0.0f) {
            continue;
        }
        // Replaces the previous text's glyphs and plates in scratch, so they must be read within
        // this pass of the loop.
        WorldTextPlacement::layOut(*label, scratch);
        const Mat4 placement = WorldTextPlacement::of(*object, *label, scratch.font(label->bold));
        const auto onCanvas = [&](Vec2 layoutPoint) {
            return toCanvas(placement.transformPoint({layoutPoint.x, layoutPoint.y, 0.0f}));
        };
        const float margin = kGlyphMargin * WorldTextPlacement::kLayoutSize;
        Bounds layoutInk;
        Bounds ink;
        for (const GlyphQuad& glyph : scratch.glyphs()) {
            const UiRect outline = inset(glyph.rect, margin);
            layoutInk.add(outline.origin);
            layoutInk.add(outline.origin + outline.size);
            // A turned or tilted outline is no upright rectangle on the canvas, so all four
            // corners are projected and the ink is the upright box around them.
            for (const Vec2 corner : cornersOf(outline)) {
                ink.add(onCanvas(corner));
            }
        }
        // The em height where the text stands: its middle's em, seen from the camera.
        const Vec2 middle = centreOf(layoutInk.rect());
        const Vec2 half{0.0f, WorldTextPlacement::kLayoutSize * 0.5f};
        const Vec2 emTop = onCanvas(middle - half);
        const Vec2 emBottom = onCanvas(middle + half);
        // The full distance, not the height difference, as the em may be slanted on the canvas.
        const float em = std::hypot(emBottom.x - emTop.x, emBottom.y - emTop.y);
        Text text{object, label->text, ink.rect(), ink.rect(), em, label->color, {}, true};
        // A plate stands behind the text where its ink's top and bottom are.
        for (const UiDrawItem& item : scratch.items()) {
            if (const auto* plate = std::get_if<SpriteQuad>(&item)) {
                Bounds box;
                for (const Vec2 corner : cornersOf(plate->rect)) {
                    box.add(onCanvas(corner));
                }
                text.box = box.rect();
                // Colours are looked up in layout units, where the plate's gradient runs straight
                // from top to bottom.
                text.behind.push_back({colourAt(*plate, layoutInk.min.y), colourAt(*plate, layoutInk.max.y)});
            }
        }
        // Added without a hideUnder pass, so the canvases' pictures neither remove world texts nor
        // count as behind them.
        texts_.push_back(std::move(text));
    }
}

}  // namespace orbitra
