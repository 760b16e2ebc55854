#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Places a copy of the template `obj` at its own position and rotation, first after `startTime`
// seconds, then every `BetweenTime` seconds. The copies are on their own: a copy that is to go
// must destroy itself (as `move` does).
class moveController : public Behaviour {
public:
    static constexpr const char* kTypeName = "moveController";
    static void reflect(ClassBuilder<moveController>& b) {
        b.field("obj", &moveController::obj)
            .required()
            .field("startTime", &moveController::startTime)
            .field("BetweenTime", &moveController::BetweenTime)
            .check([](const moveController&, float every) { return every > 0.0f; }, "must be more than 0")
            .operation("spawn", &moveController::spawn);
    }

    void start() override;

    PrefabRef obj;
    float startTime = 2.0f;
    float BetweenTime = 1.0f;

private:
    void spawn();
};

}  // namespace orbitra::game
