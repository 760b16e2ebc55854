#pragma once

#include "orbitra/Animation.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"

namespace orbitra::game {

// A switch the player passes through once: it plays "squareCollected" on another object, sinks,
// and takes its parent piece away five seconds later.
class switchScript : public Behaviour {
public:
    static constexpr const char* kTypeName = "switchScript";
    static void reflect(ClassBuilder<switchScript>& b) {
        b.requireComponent<BoxCollider>()
            .field("onlyOnce", &switchScript::onlyOnce)
            .field("moveDown", &switchScript::moveDown)
            .field("CircleObj", &switchScript::CircleObj)
            .needs<AnimationPlayer>()
            .field("an", &switchScript::an)
            .field("myParent", &switchScript::myParent);
    }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    bool onlyOnce = false;
    bool moveDown = false;
    ObjectHandle CircleObj;
    Ref<AnimationPlayer> an;
    ObjectHandle myParent;
};

}  // namespace orbitra::game
