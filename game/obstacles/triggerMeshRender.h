/*
 * Declares a one-shot trigger whose spent flag and three targets are registered as fields, with
 * the work done on entry alone.
 */
#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"

namespace orbitra::game {

// Shows three objects when the player first arrives.
class triggerMeshRender : public Behaviour {
public:
    static constexpr const char* kTypeName = "triggerMeshRender";
    static void reflect(ClassBuilder<triggerMeshRender>& b) {
        b.requireComponent<BoxCollider>()
            .field("onlyOnce", &triggerMeshRender::onlyOnce)
            .field("myObject", &triggerMeshRender::myObject)
            .field("squareCollected", &triggerMeshRender::squareCollected)
            .field("trailObj", &triggerMeshRender::trailObj);
    }

    void onTriggerEnter(Collider& other) override;

    // Nothing in the class clears this, so an object that starts with true never shows its
    // targets.
    bool onlyOnce = false;
    // The handler dereferences all three handles, so each must be set before the player arrives.
    ObjectHandle myObject;
    ObjectHandle squareCollected;
    ObjectHandle trailObj;
};

}  // namespace orbitra::game
