#include "ui/ButtonSettle.h"

#include <algorithm>

#include "orbitra/GameObject.h"
#include "orbitra/Ui.h"
#include "scene/World.h"
#include "ui/UiSystem.h"

namespace orbitra {

namespace {

// What the change count does not see (a panel sliding over a button) is caught up with at least
// this often: a look costs far more than a frame, so not often.
constexpr int kFramesBetweenLooks = 300;

}  // namespace

void ButtonSettle::observe(const World& world, double now) {
    if (unchangedSince(world) && ++framesSinceLook_ < kFramesBetweenLooks) {
        return;
    }
    lookThrough(world, now);
}

bool ButtonSettle::unchangedSince(const World& world) const {
    if (world.uiChanges() != seenChanges_ || world.canvasHeight() != seenHeight_) {
        return false;
    }
    // No object under a canvas has been destroyed since the last look, so every pointer is live.
    const auto same = [](const std::vector<Flags>& seen, auto bits) {
        return std::all_of(seen.begin(), seen.end(), [&bits](const Flags& f) { return bits(f.component) == f.bits; });
    };
    return same(buttons_, [](const Component* c) { return bitsOf(*static_cast<const Button*>(c)); }) &&
           same(images_, [](const Component* c) { return bitsOf(*static_cast<const Image*>(c)); }) &&
           same(areas_, [](const Component* c) { return bitsOf(*static_cast<const TouchArea*>(c)); }) &&
           same(canvases_, [](const Component* c) { return bitsOf(*static_cast<const Canvas*>(c)); });
}

int ButtonSettle::bitsOf(const Button& button) {
    return (button.enabled ? 1 : 0) | (button.interactable ? 2 : 0) | (button.passesWhileInactive ? 4 : 0);
}

int ButtonSettle::bitsOf(const Image& image) { return (image.enabled ? 1 : 0) | (image.blocksPresses ? 2 : 0); }

void ButtonSettle::lookThrough(const World& world, double now) {
    seenChanges_ = world.uiChanges();
    seenHeight_ = world.canvasHeight();
    framesSinceLook_ = 0;
    buttons_.clear();
    images_.clear();
    areas_.clear();
    canvases_.clear();
    for (const Canvas* canvas : world.canvases()) {
        canvases_.push_back({canvas, bitsOf(*canvas)});
    }
    const UiSystem ui(world);
    const std::vector<GameObject*> order = ui.drawOrder();
    next_.clear();
    above_.clear();
    // From the top down, so that everything that covers an element is known when it is reached.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& object = **it;
        auto* button = object.getComponent<Button>();
        if (button != nullptr) {
            buttons_.push_back({button, bitsOf(*button)});
        }
        // Only an image that blocks presses can cover a button; the game never makes one block later.
        if (const auto* image = object.getComponent<Image>(); image != nullptr && image->blocksPresses) {
            images_.push_back({image, bitsOf(*image)});
        }
        if (const auto* area = object.getComponent<TouchArea>()) {
            areas_.push_back({area, bitsOf(*area)});
        }
        if (UiSystem::pressTarget(object) == nullptr) {
            continue;
        }
        const std::optional<UiRect> rect = ui.rectOf(object);
        if (!rect) {
            continue;
        }
        const Vec2 centre = rect->origin + rect->size * 0.5f;
        if (button != nullptr &&
            std::none_of(above_.begin(), above_.end(), [centre](const UiRect& r) { return r.contains(centre); })) {
            const Shown* before = find(*button);
            next_.push_back({Ref<Button>(button), before != nullptr ? before->since : now});
        }
        above_.push_back(*rect);
    }
    shown_.swap(next_);
}

bool ButtonSettle::settled(const Button& button, double now) const {
    const Shown* shown = find(button);
    // A hair of tolerance, so that a whole number of frames equal to the settle time counts.
    return shown != nullptr && now - shown->since >= kButtonSettleSeconds - 1e-9;
}

const ButtonSettle::Shown* ButtonSettle::find(const Button& button) const {
    const auto it =
        std::find_if(shown_.begin(), shown_.end(), [&button](const Shown& s) { return s.button.get() == &button; });
    return it != shown_.end() ? &*it : nullptr;
}

}  // namespace orbitra
