#include "ui/ButtonSettle.h"

#include <algorithm>

#include "orbitra/GameObject.h"
#include "ui/UiSystem.h"

namespace orbitra {

void ButtonSettle::observe(const World& world, double now) {
    const UiSystem ui(world);
    const std::vector<GameObject*> order = ui.drawOrder();
    next_.clear();
    above_.clear();
    // From the top down, so that everything that covers an element is known when it is reached.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& object = **it;
        if (UiSystem::pressTarget(object) == nullptr) {
            continue;
        }
        const std::optional<UiRect> rect = ui.rectOf(object);
        if (!rect) {
            continue;
        }
        auto* button = object.getComponent<Button>();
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
