/*
 * Works out where UI objects lie, in which order they are drawn and which one takes a press. Each
 * call computes its answer afresh from the world. Searches for the topmost object walk the draw
 * order backwards, so what is drawn last is hit first.
 */
#include "ui/UiSystem.h"

#include <algorithm>

#include "orbitra/Ui.h"
#include "scene/World.h"
#include "ui/CanvasArea.h"

namespace orbitra {

namespace {

// The live, active subtree depth first, parents before children, from a list rather than by recursion.
void collect(GameObject& root, std::vector<GameObject*>& out) {
    // Children are pushed in reverse so that the first is popped first, its whole subtree ahead of
    // its siblings. An inactive object's children are not pushed at all.
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        if (object->alive() && object->activeInHierarchy()) {
            out.push_back(object);
            pending.insert(pending.end(), object->children().rbegin(), object->children().rend());
        }
    }
}

}  // namespace

// A button that is not interactable still takes the press, unless it passes presses while
// inactive; then the object's touch area or image is tried. Callers must check interactable
// themselves.
Component* UiSystem::pressTarget(const GameObject& object) {
    if (auto* button = object.getComponent<Button>();
        button && button->enabled && (button->interactable || !button->passesWhileInactive)) {
        return button;
    }
    if (auto* area = object.getComponent<TouchArea>(); area && area->enabled) {
        return area;
    }
    if (auto* image = object.getComponent<Image>(); image && image->enabled && image->blocksPresses) {
        return image;
    }
    return nullptr;
}

std::optional<UiRect> UiSystem::rectOf(const GameObject& object) const {
    if (object.getComponent<Canvas>() != nullptr) {
        return canvasArea(world_->canvasHeight());
    }
    const GameObject* parent = object.parent();
    if (parent == nullptr) {
        return std::nullopt;
    }
    const std::optional<UiRect> outer = rectOf(*parent);
    if (!outer) {
        return std::nullopt;
    }
    const UiElement* element = object.getComponent<UiElement>();
    // Such an object takes its parent's rectangle whole, so plain grouping objects do not break
    // the chain to the canvas.
    if (element == nullptr || element->stretch) {
        return outer;
    }
    // In an outer 720 x 1280 at (0, 0), anchor (0.5, 1), position (0, -100), a centred pivot and
    // size 200 x 80 give the origin (260, 1140).
    const Vec2 anchorPoint = outer->origin + scale(element->anchor, outer->size);
    return UiRect{anchorPoint + element->anchoredPosition - scale(element->pivot, element->size), element->size};
}

std::vector<GameObject*> UiSystem::drawOrder() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world_->canvases()) {
        if (canvas->enabled) {
            canvases.push_back(canvas);
        }
    }
    // Stable, so canvases of equal sort order keep the world's order and do not swap between
    // calls.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<GameObject*> order;
    for (Canvas* canvas : canvases) {
        collect(canvas->gameObject(), order);
    }
    return order;
}

Component* UiSystem::pick(Vec2 point) const {
    const std::vector<GameObject*> order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Component* target = pressTarget(**it);
        if (target == nullptr) {
            continue;
        }
        // Presses are tested against the laid-out rectangle. Transform scale, pop-in growth and
        // the pressed drop do not enter, so a button that sinks does not slip from under the
        // pointer.
        const std::optional<UiRect> rect = rectOf(**it);
        if (rect && rect->contains(point)) {
            return target;
        }
    }
    return nullptr;
}

TouchArea* UiSystem::touchArea() const {
    const std::vector<GameObject*> order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (auto* area = (*it)->getComponent<TouchArea>(); area && area->enabled) {
            return area;
        }
    }
    return nullptr;
}

Button* UiSystem::buttonBoundTo(std::string_view operation) const {
    for (GameObject* object : drawOrder()) {
        if (auto* button = object->getComponent<Button>();
            button && button->enabled && button->onPress.operation == operation) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace orbitra
