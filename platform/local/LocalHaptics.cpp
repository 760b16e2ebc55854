/*
 * Records each unmuted haptic before passing it on, so played_ grows without a vibrator too.
 */
#include "local/LocalHaptics.h"

namespace orbitra {

void LocalHaptics::play(Haptic haptic) {
    if (context_.masterVolume() <= 0.0f) {
        return;
    }
    played_.push_back(haptic);
    if (vibrator_ != nullptr) {
        vibrator_->vibrate(haptic);
    }
}

}  // namespace orbitra
