#pragma once

#include "orbitra/Component.h"

namespace orbitra {

// Marks an object whose colliders take part in contacts with every other collider. The game moves
// bodies itself (kinematic); there is no simulated dynamics.
class RigidBody : public ComponentOf<RigidBody> {
public:
    static constexpr const char* kTypeName = "RigidBody";

    bool isKinematic = true;
    ComponentKind kind() const override { return ComponentKind::RigidBody; }
};

}  // namespace orbitra
