/*
 * Turns the canvases' objects into one flat list of quads and text runs, plus the glyphs those
 * runs index. A build fixes the time once, finds the button held down, then takes the objects in
 * draw order and works out for each its state look, pop-in growth and rectangle before appending
 * its items. Runs refer to glyphs by position, so both lists are cleared and filled together.
 */
#include "ui/UiDrawList.h"

#include <algorithm>
#include <variant>

#include "data/AssetLibrary.h"
#include "engine/Engine.h"
#include "orbitra/EngineError.h"
#include "orbitra/Ui.h"
#include "scene/World.h"
#include "ui/FontAtlas.h"
#include "ui/UiSystem.h"

namespace orbitra {

namespace {

// The rectangle scaled about its pivot by the object's scale in x and y.
UiRect scaledRect(UiRect rect, const GameObject& object) {
    const Vec3 factor = object.transform().lossyScale();
    if (factor.x == 1.0f && factor.y == 1.0f) {
        return rect;
    }
    const UiElement* element = object.getComponent<UiElement>();
    const Vec2 pivot = element != nullptr ? element->pivot : Vec2{0.5f, 0.5f};
    // The pivot's point stays put while the size changes: a 100 x 40 rectangle at (0, 0) with a
    // centred pivot and scale 2 keeps (50, 20) fixed and becomes 200 x 80 at (-50, -20).
    const Vec2 fixedPoint = rect.origin + scale(pivot, rect.size);
    const Vec2 size{rect.size.x * factor.x, rect.size.y * factor.y};
    return {fixedPoint - scale(pivot, size), size};
}

// The nearest button on the object or above it, up to its canvas.
const Button* controlOf(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        // A disabled button is passed over and the climb goes on. The canvas object itself is
        // still checked before the loop stops there.
        if (const Button* button = at->getComponent<Button>(); button != nullptr && button->enabled) {
            return button;
        }
        if (at->getComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

// The weights add up to 1, so white gives 1; alpha plays no part.
float luminance(Rgba c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// How far an effect of `seconds` that began when the object was shown has gone, 0..1; 1 once over.
float progressSince(const GameObject& object, double now, float seconds) {
    // Callers pass seconds above zero, which the division relies on. An age of 0.2 s in an effect
    // of 0.5 s gives 0.4.
    const auto age = static_cast<float>(now - object.shownAt());
    return age >= seconds ? 1.0f : std::max(age, 0.0f) / seconds;
}

// A pop that overshoots a little before it settles: 70% of the size at first, 100% at the end.
float popScale(float t) {
    // At t = 0 the bracket is 0, giving 0.7; it peaks near t = 0.58 at about 1.03 and returns to
    // exactly 1 at t = 1.
    constexpr float kBack = 1.70158f;
    const float u = t - 1.0f;
    return 0.7f + 0.3f * (1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u);
}

UiRect grown(UiRect rect, Vec2 centre, float factor) {
    if (factor == 1.0f) {
        return rect;
    }
    return {centre + (rect.origin - centre) * factor, rect.size * factor};
}

}  // namespace

UiDrawList::UiDrawList(const AssetLibrary& assets, const FontAtlas& regular, const FontAtlas& bold)
    : assets_(&assets), regular_(&regular), bold_(&bold), regularLayout_(regular), boldLayout_(bold) {}

void UiDrawList::clear() {
    items_.clear();
    glyphs_.clear();
}

void UiDrawList::build(const World& world, std::optional<Vec2> heldPoint) {
    clear();
    now_ = world.engine().time();
    const UiSystem ui(world);
    const Button* pressed = nullptr;
    if (heldPoint) {
        // The pick may be a touch area or an image lying over a button; the cast then yields
        // nullptr and no button shows as pressed.
        pressed = dynamic_cast<const Button*>(ui.pick(*heldPoint));
        pressed = pressed != nullptr && pressed->interactable ? pressed : nullptr;
    }
    for (const GameObject* object : ui.drawOrder()) {
        addObject(ui, *object, pressed);
    }
}

UiDrawList::ControlLook UiDrawList::lookOf(const GameObject& object, const Button* pressed) const {
    // Images and labels below a button find the same control, so the whole button changes its look
    // and sinks as one.
    const Button* control = controlOf(object);
    if (control == nullptr) {
        return {};
    }
    const ControlLook pale{kPaleImage, kPaleText, 0.0f};
    if (!control->interactable) {
        // Among choices the one that cannot be pressed is the chosen one, so it keeps its plain
        // look; the others, still interactable, turn pale at the end.
        if (control->choice) {
            return {};
        }
        return control->passesWhileInactive ? pale : ControlLook{kInactiveImage, kInactiveText, 0.0f};
    }
    if (control == pressed) {
        return {kPressedImage, {}, kPressedDrop};
    }
    return control->choice ? pale : ControlLook{};
}

UiDrawList::Growth UiDrawList::growthOf(const UiSystem& ui, const GameObject& object) const {
    // The nearest pop-in still running wins. Finished ones are skipped and the climb goes on, so
    // growths of nested objects are not multiplied together.
    for (const GameObject* at = &object; at != nullptr && at->getComponent<Canvas>() == nullptr; at = at->parent()) {
        const UiElement* element = at->getComponent<UiElement>();
        if (element == nullptr || element->popIn <= 0.0f) {
            continue;
        }
        const float t = progressSince(*at, now_, element->popIn);
        const std::optional<UiRect> rect = ui.rectOf(*at);
        if (t < 1.0f && rect) {
            // The centre comes from the object that pops in, not from the one being drawn, so its
            // descendants spread out from one shared point.
            return {rect->origin + scale(element->pivot, rect->size), popScale(t)};
        }
    }
    return {};
}

void UiDrawList::addObject(const UiSystem& ui, const GameObject& object, const Button* pressed) {
    const Image* image = object.getComponent<Image>();
    const TextLabel* label = object.getComponent<TextLabel>();
    Rgba imageColor = image != nullptr ? image->color : Rgba{};
    if (image != nullptr && image->fadeOut > 0.0f) {
        // Alpha falls in a straight line: with fadeOut 2, half a second after being shown 75% of
        // it is left.
        imageColor.a *= 1.0f - progressSince(object, now_, image->fadeOut);
    }
    // Nothing wholly transparent is drawn (a faded-out shine, a hidden caption): on a software
    // renderer every covered pixel costs, seen or not.
    const bool showsImage = image != nullptr && image->enabled && imageColor.a > 0.0f;
    const bool drawsTrack = showsImage && !image->track.empty();
    // An empty bar draws no fill, but its track is still drawn, hence the separate tests.
    const bool drawsImage = showsImage && image->fillAmount() > 0.0f;
    const bool drawsLabel = label != nullptr && label->enabled && !label->text.empty() && label->color.a > 0.0f;
    if (!drawsTrack && !drawsImage && !drawsLabel) {
        return;
    }
    const std::optional<UiRect> laidOut = ui.rectOf(object);
    if (!laidOut) {
        return;
    }
    // Items from here on belong to this object. The add functions leave their source null, and the
    // loop at the end fills it in.
    const std::size_t firstItem = items_.size();
    const ControlLook look = lookOf(object, pressed);
    const Growth growth = growthOf(ui, object);
    UiRect rect = grown(scaledRect(*laidOut, object), growth.centre, growth.factor);
    // Added after scaling, so a button sinks by the same distance whatever its scale. The quad
    // carries the drop as well, for its shadow.
    rect.origin.y += look.drop;
    if (drawsTrack) {
        // The track is drawn whole and in white: it takes neither the image's fade nor the look of
        // the control's state.
        addSprite(image->track, rect, Rgba::white());
    }
    if (drawsImage) {
        // A sprite name set at run time that names nothing draws as a plain rectangle.
        items_.emplace_back(SpriteQuad{rect, assets_->sprite(image->sprite), imageColor, look.image,
                                       image->fillAmount(), image->fillDirection, look.drop});
    }
    if (drawsLabel && !label->plate.empty()) {
        addSprite(label->plate, rect, label->plateColor);
    }
    if (drawsLabel) {
        // Only the vertical scale sizes the text. If the rectangle was scaled less in width, the
        // layout wraps or shrinks the text to fit.
        const float textScale = object.transform().lossyScale().y * growth.factor;
        addText(label->text, rect, label->fontSize * textScale, label->align, look.text.apply(label->color),
                label->bold);
    }
    for (std::size_t i = firstItem; i < items_.size(); ++i) {
        if (auto* quad = std::get_if<SpriteQuad>(&items_[i])) {
            quad->source = &object;
        } else {
            std::get<TextRun>(items_[i]).source = &object;
        }
    }
}

void UiDrawList::addSprite(std::string_view sprite, UiRect rect, Rgba color) {
    items_.emplace_back(
        SpriteQuad{rect, assets_->imageSprite(sprite), color, {}, 1.0f, FillDirection::Horizontal, 0.0f});
}

void UiDrawList::addText(std::string_view text, UiRect rect, float size, TextAlign align, Rgba color, bool bold) {
    const std::size_t first = glyphs_.size();
    const TextLayout::Result laidOut = (bold ? boldLayout_ : regularLayout_).layOut(text, rect, size, align, glyphs_);
    // Text that is empty or only blanks adds no glyphs, and a run without glyphs is not listed.
    if (glyphs_.size() == first) {
        return;
    }
    TextRun run{first, glyphs_.size() - first, color, bold, {}, {}, laidOut.pixelSize, nullptr};
    if (luminance(color) > kShadowedLuminance) {
        // The shadow fades with its text: at alpha 0.5 it has 0.225. Its offset follows the size
        // actually set, so at 40 units it is (0.88, 2.2).
        run.shadow = {kTextShadow.r, kTextShadow.g, kTextShadow.b, kTextShadow.a * color.a};
        run.shadowOffset = Vec2{0.4f, 1.0f} * (laidOut.pixelSize * kShadowDrop);
    }
    items_.emplace_back(run);
}

}  // namespace orbitra
