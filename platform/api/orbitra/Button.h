#pragma once

#include "orbitra/Component.h"
#include "orbitra/Binding.h"

namespace orbitra {

// A pressable control; its look is the Image on the same object. A button that is not
// interactable still takes the press (nothing beneath it gets it) but does nothing.
class Button : public ComponentOf<Button> {
public:
    static constexpr const char* kTypeName = "Button";

    bool interactable = true;
    Binding onPress;
};

}  // namespace orbitra
