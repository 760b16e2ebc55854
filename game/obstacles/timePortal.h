#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"

namespace orbitra::game {

// A portal on the track: every time the player passes through it, the holder jumps to the end
// marker's distance along the track and the pivot takes the given swing angle.
class timePortal : public Behaviour {
public:
    static constexpr const char* kTypeName = "timePortal";
    static void reflect(ClassBuilder<timePortal>& b) {
        b.requireComponent<BoxCollider>().field("end", &timePortal::end).field("rotEnd", &timePortal::rotEnd);
    }

    void onTriggerEnter(Collider& other) override;

    ObjectHandle end;
    float rotEnd = 0.0f;
};

}  // namespace orbitra::game
