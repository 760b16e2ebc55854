#pragma once

// The device's vibration in its local form, and the vibrator a front end plugs in.

#include <vector>

#include "engine/ServiceContext.h"
#include "orbitra/Services.h"

namespace orbitra {

// Makes the device vibrate in the pattern of a haptic.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void vibrate(Haptic haptic) = 0;
};

// Every haptic the sound switch lets through is recorded and reaches the vibrator; with the
// master volume at 0 nothing does.
class LocalHaptics : public Haptics {
public:
    explicit LocalHaptics(ServiceContext context) : context_(context) {}

    void play(Haptic haptic) override;
    // The device's vibrator, owned by the front end: the page's; none in the window and the runner,
    // which do nothing.
    void setVibrator(Vibrator* vibrator) { vibrator_ = vibrator; }
    const std::vector<Haptic>& played() const { return played_; }

private:
    ServiceContext context_;
    Vibrator* vibrator_ = nullptr;
    std::vector<Haptic> played_;
};

}  // namespace orbitra
