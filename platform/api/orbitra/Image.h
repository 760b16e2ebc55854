#pragma once

#include <string>

#include "math/Rgba.h"
#include "math/Scalar.h"
#include "orbitra/Component.h"

namespace orbitra {

enum class FillDirection { Horizontal, Vertical, Radial };

// A sprite drawn in its object's UI rectangle, possibly only partly filled (bars and meters).
class Image : public ComponentOf<Image> {
public:
    static constexpr const char* kTypeName = "Image";

    std::string sprite;
    Rgba color = Rgba::white();
    FillDirection fillDirection = FillDirection::Horizontal;
    // Takes presses so that nothing beneath it does (modal panels).
    bool blocksPresses = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace orbitra
