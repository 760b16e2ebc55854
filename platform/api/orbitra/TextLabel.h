#pragma once

#include <string>

#include "math/Rgba.h"
#include "orbitra/Component.h"

namespace orbitra {

enum class TextAlign { Left, Center, Right };

// Text drawn in its object's UI rectangle.
class TextLabel : public ComponentOf<TextLabel> {
public:
    static constexpr const char* kTypeName = "TextLabel";

    std::string text;
    Rgba color = Rgba::white();
    float fontSize = 40.0f;
    TextAlign align = TextAlign::Center;
    // Set in the bold face (titles, buttons).
    bool bold = false;
};

}  // namespace orbitra
