#pragma once

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Swings its object between the rotations `normal1` and `normal2` on a timer (timed form), or
// turns it once to `TriggerRot` when the player first reaches it (trigger form, `onTiggerRotate`).
class rotate180 : public Behaviour {
public:
    static constexpr const char* kTypeName = "rotate180";
    static void reflect(ClassBuilder<rotate180>& b) {
        b.field("startTime", &rotate180::startTime)
            .field("beteenTime", &rotate180::beteenTime)
            .field("target", &rotate180::target)
            .field("leftTOright", &rotate180::leftTOright)
            .field("onTiggerRotate", &rotate180::onTiggerRotate)
            .field("TriggerRot", &rotate180::TriggerRot)
            .field("normal1", &rotate180::normal1)
            .field("normal2", &rotate180::normal2)
            .field("rotateNow", &rotate180::rotateNow)
            .field("onlyOnce", &rotate180::onlyOnce)
            .operation("clockOne", &rotate180::clockOne)
            .operation("clockTwo", &rotate180::clockTwo);
    }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    float startTime = 0.0f;
    float beteenTime = 1.0f;
    // All four components zero: no target yet, and the object keeps its rotation.
    Quat target{0.0f, 0.0f, 0.0f, 0.0f};
    bool leftTOright = true;
    bool onTiggerRotate = false;
    Vec3 TriggerRot;
    Vec3 normal1;
    Vec3 normal2;
    bool rotateNow = false;
    bool onlyOnce = true;

private:
    void clockOne();
    void clockTwo();
};

}  // namespace orbitra::game
