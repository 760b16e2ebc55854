#pragma once

#include "math/Vec2.h"
#include "orbitra/Component.h"

namespace orbitra {

// Placement of a UI object inside its parent's rectangle: the anchor is a point of the parent
// (0..1 each way, top-left origin), the pivot the matching point of this element, and the
// anchored position the offset between them in canvas units.
class UiElement : public ComponentOf<UiElement> {
public:
    static constexpr const char* kTypeName = "UiElement";

    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100.0f, 100.0f};
};

}  // namespace orbitra
