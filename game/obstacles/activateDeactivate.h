#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Makes its own object blink without end: shown for `timeAfter` seconds, then hidden for
// `vanishTime` and shown for `againActive` in turn. The delayed calls run while it is hidden.
class activateDeactivate : public Behaviour {
public:
    static constexpr const char* kTypeName = "activateDeactivate";
    static void reflect(ClassBuilder<activateDeactivate>& b) {
        b.field("timeAfter", &activateDeactivate::timeAfter)
            .field("vanishTime", &activateDeactivate::vanishTime)
            .field("againActive", &activateDeactivate::againActive)
            .operation("deactivate", &activateDeactivate::deactivate)
            .operation("activate", &activateDeactivate::activate);
    }

    void start() override;

    float timeAfter = 1.0f;
    float vanishTime = 1.0f;
    float againActive = 1.0f;

private:
    void deactivate();
    void activate();
};

}  // namespace orbitra::game
