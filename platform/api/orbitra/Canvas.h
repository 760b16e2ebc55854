#pragma once

#include "math/Vec2.h"
#include "orbitra/Component.h"

namespace orbitra {

// The root of a screen-space UI tree: a 720 x 1280 portrait surface, origin top-left, that front
// ends scale to the window. Canvases draw in ascending sort order.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";
    static constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

    int sortOrder = 0;
    ComponentKind kind() const override { return ComponentKind::Canvas; }
};

}  // namespace orbitra
