#pragma once

#include "orbitra/Component.h"
#include "orbitra/Binding.h"

namespace orbitra {

// A UI rectangle that reports every pointer going down on it (the full-screen play area).
class TouchArea : public ComponentOf<TouchArea> {
public:
    static constexpr const char* kTypeName = "TouchArea";

    Binding onPointerDown;
};

}  // namespace orbitra
