#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "math/Vec2.h"
#include "ui/UiRect.h"

namespace orbitra {

class Button;
class Component;
class GameObject;
class TouchArea;
class World;

// Layout and hit testing of the screen-space UI. Draw order is canvases by sort order, then each
// canvas tree depth first; the topmost element is the last one drawn.
class UiSystem {
public:
    explicit UiSystem(const World& world) : world_(&world) {}

    // The object's rectangle on the canvas, or nothing when it is not under a canvas.
    std::optional<UiRect> rectOf(const GameObject& object) const;
    // Active UI objects in draw order.
    std::vector<GameObject*> drawOrder() const;
    // The topmost active element that takes presses under the point: a button, a touch area or a
    // blocking image. nullptr when there is none.
    Component* pick(Vec2 point) const;
    // What of the object takes presses: its button, touch area or blocking image; nullptr if none.
    static Component* pressTarget(const GameObject& object);
    // The topmost active touch area.
    TouchArea* touchArea() const;
    // The first active button, in draw order, bound to the operation.
    Button* buttonBoundTo(std::string_view operation) const;

private:
    const World* world_;
};

}  // namespace orbitra
