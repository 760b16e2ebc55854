#pragma once

#include "orbitra/Ui.h"

namespace orbitra {

// What every screen must meet on the narrowest phone it is laid out for, and the one place the
// layout test and the docs take the figures from. The canvas is 720 units wide on any portrait
// screen, so a page 360 CSS px wide shows two canvas units per CSS px.
struct ScreenRules {
    static constexpr float kNarrowestCssWidth = 360.0f;
    // The canvas heights of the screen shapes checked: 9:16 and 9:21.
    static constexpr float kShortCanvas = 1280.0f;
    static constexpr float kTallCanvas = 1680.0f;
    // A finger's target, each way.
    static constexpr float kMinTargetCss = 44.0f;
    // The em height any text is set in, after shrinking to fit its box.
    static constexpr float kMinTextCss = 14.0f;
    // Text colour against what lies behind it (WCAG's ratio of relative luminances).
    static constexpr float kMinContrast = 4.5f;
    // A sign standing over the track is read when it is this far ahead of the player's holder.
    static constexpr float kSignReadingDistance = 24.0f;

    static constexpr float unitsPerCss() { return Canvas::kReferenceSize.x / kNarrowestCssWidth; }
    static constexpr float minTargetUnits() { return kMinTargetCss * unitsPerCss(); }
    static constexpr float minTextUnits() { return kMinTextCss * unitsPerCss(); }
};

}  // namespace orbitra
