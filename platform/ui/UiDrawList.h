#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "math/Vec2.h"
#include "ui/ColorAdjust.h"
#include "ui/GlyphQuad.h"
#include "ui/TextLayout.h"
#include "ui/UiDrawItem.h"

namespace orbitra {

class AssetLibrary;
class Button;
class FontAtlas;
class GameObject;
class UiSystem;
class World;

// What the canvases show, as a flat list a renderer draws front to back in one pass: a sprite
// quad for each image and a run of glyphs for each label, in the UI's draw order. Buttons show
// their state: the one a pointer is held down on is darker and sits a few units lower; one that
// is not interactable is greyed, its text faded. An object's transform scale (as clips animate
// it) scales its rectangle about its pivot.
class UiDrawList {
public:
    static constexpr float kPressedDrop = 3.0f;
    static constexpr ColorAdjust kPressedImage{0.82f, 1.0f, 1.0f};
    static constexpr ColorAdjust kInactiveImage{0.8f, 0.2f, 1.0f};
    static constexpr ColorAdjust kInactiveText{1.0f, 0.3f, 0.55f};
    // An option not chosen, or a button waiting to be ready: muted, still in its own hue, so that
    // it does not read as switched off, and dark enough that white text on it stays readable.
    static constexpr ColorAdjust kPaleImage{0.92f, 0.5f, 1.0f};
    static constexpr ColorAdjust kPaleText{1.0f, 1.0f, 0.9f};
    // Text lighter than this casts a shadow, dropped by this share of its size.
    static constexpr float kShadowedLuminance = 0.7f;
    static constexpr float kShadowDrop = 0.055f;
    static constexpr Rgba kTextShadow{0.0f, 0.02f, 0.08f, 0.45f};

    UiDrawList(const AssetLibrary& assets, const FontAtlas& regular, const FontAtlas& bold);

    // Replaces the list with the world's active canvases. heldPoint is where a pointer is held
    // down, in canvas units.
    void build(const World& world, std::optional<Vec2> heldPoint);

    // Single items, for a front end's own panels.
    void clear();
    // An empty name is a plain rectangle; an unknown one throws EngineError.
    void addSprite(std::string_view sprite, UiRect rect, Rgba color);
    void addText(std::string_view text, UiRect rect, float size, TextAlign align, Rgba color, bool bold);

    const std::vector<UiDrawItem>& items() const { return items_; }
    const std::vector<GlyphQuad>& glyphs() const { return glyphs_; }
    const FontAtlas& font(bool bold) const { return bold ? *bold_ : *regular_; }

private:
    struct ControlLook {
        ColorAdjust image;
        ColorAdjust text;
        float drop = 0.0f;
    };

    // A pop-in under way at the object or above it: the point its tree grows from and how large
    // it is so far (1 once grown).
    struct Growth {
        Vec2 centre;
        float factor = 1.0f;
    };

    ControlLook lookOf(const GameObject& object, const Button* pressed) const;
    Growth growthOf(const UiSystem& ui, const GameObject& object) const;
    void addObject(const UiSystem& ui, const GameObject& object, const Button* pressed);

    const AssetLibrary* assets_;
    const FontAtlas* regular_;
    const FontAtlas* bold_;
    TextLayout regularLayout_;
    TextLayout boldLayout_;
    std::vector<UiDrawItem> items_;
    std::vector<GlyphQuad> glyphs_;
    double now_ = 0.0;  // the engine time of the frame being listed
};

}  // namespace orbitra
