#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"

namespace orbitra::game {

// Hides the two hint objects whenever the player arrives.
class tutorial : public Behaviour {
public:
    static constexpr const char* kTypeName = "tutorial";
    static void reflect(ClassBuilder<tutorial>& b) {
        b.requireComponent<BoxCollider>().field("fingure", &tutorial::fingure).field("fingure2", &tutorial::fingure2);
    }

    void onTriggerEnter(Collider& other) override;

    ObjectHandle fingure;
    ObjectHandle fingure2;
};

}  // namespace orbitra::game
