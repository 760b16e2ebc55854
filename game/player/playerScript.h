#pragma once

#include <vector>

#include "orbitra/Animation.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"

namespace orbitra::game {

// The character's body: ends the run at a hurdle or the finish, plays its turn and drop clips,
// shows its trails, leaves a copy behind when hit, and takes the power-up look.
class playerScript : public Behaviour {
public:
    static constexpr const char* kTypeName = "playerScript";
    static void reflect(ClassBuilder<playerScript>& b) {
        b.requireComponent<AnimationPlayer>()
            .requireComponent<BoxCollider>()
            .field("myCollider", &playerScript::myCollider)
            .field("trail1", &playerScript::trail1)
            .field("onlyOnce", &playerScript::onlyOnce)
            .field("lookingLeft", &playerScript::lookingLeft)
            .field("an", &playerScript::an)
            .field("t1", &playerScript::t1)
            .required()
            .field("t2", &playerScript::t2)
            .required()
            .field("body", &playerScript::body)
            .field("myBody", &playerScript::myBody)
            .needs<MeshRenderer>()
            .field("glass", &playerScript::glass)
            .field("bodyMat", &playerScript::bodyMat)
            .field("plane", &playerScript::plane)
            .field("planeCollider", &playerScript::planeCollider)
            .field("effect", &playerScript::effect)
            .operation("showMe", &playerScript::showMe)
            .operation("changeRotation", &playerScript::changeRotation)
            .operation("DropAnimation", &playerScript::DropAnimation)
            .operation("playDropAnimation", &playerScript::playDropAnimation)
            .operation("activateTrail", &playerScript::activateTrail)
            .operation("PowerUp", &playerScript::PowerUp)
            .operation("backToNormal", &playerScript::backToNormal);
    }

    void start() override;
    void update() override;
    void onCollisionEnter(Collider& other) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void showMe();
    void changeRotation();
    void DropAnimation();
    void PowerUp();

    Ref<BoxCollider> myCollider;
    bool trail1 = true;
    // Starts false, whereas the flag of the same name in diamondsScript starts true, so the two
    // can't be read alike.
    bool onlyOnce = false;
    bool lookingLeft = true;
    Ref<AnimationPlayer> an;
    ObjectHandle t1;
    ObjectHandle t2;
    PrefabRef body;
    std::vector<ObjectHandle> myBody;
    MaterialRef glass;
    std::vector<MaterialRef> bodyMat;
    bool plane = false;
    ObjectHandle planeCollider;
    PrefabRef effect;

private:
    void saveBodyMaterial();
    void hitHurdle();
    void enteredHurdle(Collider& hurdle);
    // The body becomes solid again once it is out of every hurdle it is inside now (or, after a
    // step back, at its new place).
    void becomeSolidOnceClear(bool steppedBack);
    void hideMe();
    void handelGameOver();
    void playDropAnimation();
    void activateTrail();
    void backToNormal();

    // The hurdles the body is inside while it passes through them as a trigger.
    std::vector<Ref<Collider>> insideHurdles_;
    // Becoming solid waits for the body to leave the hurdles it was inside when it became vulnerable.
    bool clearing_ = false;
    // The first contacts after becoming vulnerable have been seen: any hurdle entered from now on is new.
    bool clearingArmed_ = false;
};

}  // namespace orbitra::game
