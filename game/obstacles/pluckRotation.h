#pragma once

#include "math/Quat.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Turns its object by a quarter turn about one world axis every `time` seconds, always the same
// way round, easing toward each new angle. Each step schedules the next by name.
class pluckRotation : public Behaviour {
public:
    static constexpr const char* kTypeName = "pluckRotation";
    static void reflect(ClassBuilder<pluckRotation>& b) {
        b.field("time", &pluckRotation::time)
            .field("clock", &pluckRotation::clock)
            .field("target", &pluckRotation::target)
            .field("x", &pluckRotation::x)
            .field("y", &pluckRotation::y)
            .field("z", &pluckRotation::z)
            .operation("clockOne", &pluckRotation::clockOne)
            .operation("clockTwo", &pluckRotation::clockTwo)
            .operation("clockThree", &pluckRotation::clockThree)
            .operation("clockFour", &pluckRotation::clockFour)
            .operation("AclockOne", &pluckRotation::AclockOne)
            .operation("AclockTwo", &pluckRotation::AclockTwo)
            .operation("AclockThree", &pluckRotation::AclockThree)
            .operation("AclockFour", &pluckRotation::AclockFour);
    }

    void start() override;
    void update() override;

    float time = 1.0f;
    bool clock = true;
    Quat target;
    bool x = false;
    bool y = false;
    bool z = false;

private:
    void clockOne();
    void clockTwo();
    void clockThree();
    void clockFour();
    void AclockOne();
    void AclockTwo();
    void AclockThree();
    void AclockFour();
    void turnTo(float degrees, const char* successor);
};

}  // namespace orbitra::game
