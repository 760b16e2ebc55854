#pragma once

#include "local/LocalHaptics.h"

namespace orbitra {

// The browser's vibration (navigator.vibrate, where the browser has it; elsewhere nothing).
class BrowserVibrator : public Vibrator {
public:
    void vibrate(Haptic haptic) override;
};

}  // namespace orbitra
