#include "player/playerScript.h"

#include <vector>

#include "flow/gameManager.h"
#include "orbitra/Render.h"
#include "player/playerHolder.h"
#include "player/rotatePivot.h"

namespace orbitra::game {

namespace {

constexpr float kDropDelay = 0.5f;
constexpr float kTrailDelay = 1.0f;
constexpr float kPowerUpSeconds = 5.0f;
constexpr float kPowerUpHolderSpeed = 2.0f;
constexpr float kNormalHolderSpeed = 1.0f;
constexpr Vec3 kBurstRotation{90.0f, 0.0f, 0.0f};

MeshRenderer& rendererOf(const ObjectHandle& part) { return part->component<MeshRenderer>(); }

}  // namespace

void playerScript::start() {
    an = Ref<AnimationPlayer>(&gameObject().component<AnimationPlayer>());
    myCollider = Ref<BoxCollider>(&gameObject().component<BoxCollider>());
    t1->setActive(false);
    saveBodyMaterial();
}

// One saved material per part, whatever length the scene gave the list, so none is written
// past its end and every part has one to return to.
void playerScript::saveBodyMaterial() {
    bodyMat.resize(myBody.size());
    for (std::size_t i = 0; i < myBody.size(); ++i) {
        bodyMat[i] = rendererOf(myBody[i]).material();
    }
}

// A hurdle ends only a moving run.
void playerScript::onCollisionEnter(Collider& other) {
    if (other.gameObject().compareTag("hurdel")) {
        hitHurdle();
    }
}

// Clearing the flag first makes a second hurdle in the same frame, and any contact until the run
// goes on, harmless.
void playerScript::hitHurdle() {
    if (!gameManager::gameStart) {
        return;
    }
    gameManager::gameStart = false;
    clearing_ = false;
    hideMe();
    handelGameOver();
}

// The finish counts once per scene, whether or not the run is moving.
void playerScript::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("hurdel")) {
        enteredHurdle(other);
    } else if (other.gameObject().compareTag("Finish") && !onlyOnce) {
        gameManager::gameStart = false;
        onlyOnce = true;
        sceneInstance<gameManager>().levelClearedFn();
    }
}

// While the body is a trigger (the power-up, the continue offer, leaving a hurdle) it keeps count
// of the hurdles it is inside. Once it is clearing those, a hurdle it enters anew is a hit.
void playerScript::enteredHurdle(Collider& hurdle) {
    insideHurdles_.emplace_back(&hurdle);
    if (clearing_ && clearingArmed_) {
        hitHurdle();
    }
}

void playerScript::onTriggerExit(Collider& other) {
    std::erase_if(insideHurdles_, [&other](const Ref<Collider>& hurdle) { return hurdle.get() == &other; });
}

// A continue's step back or the power-up's end can leave the body inside a hurdle, where no input
// could avoid the hit: it stays a trigger until it is out of every hurdle it was in. After a step
// back the contacts up to the next frame step still count as where it was, as they are the first
// to see its new place; a body that has not moved and is in no hurdle is solid at once.
void playerScript::becomeSolidOnceClear(bool steppedBack) {
    if (!steppedBack && insideHurdles_.empty()) {
        myCollider->isTrigger = false;
        return;
    }
    clearing_ = true;
    clearingArmed_ = false;
}

void playerScript::update() {
    if (!clearing_) {
        return;
    }
    clearingArmed_ = true;
    // A hurdle switched off or destroyed ends its contact without an exit.
    std::erase_if(insideHurdles_, [](const Ref<Collider>& hurdle) { return !hurdle || !hurdle->participates(); });
    if (insideHurdles_.empty()) {
        clearing_ = false;
        myCollider->isTrigger = false;
    }
}

// The body passes through hurdles while the continue screen is up and leaves its wreck behind.
void playerScript::hideMe() {
    myCollider->isTrigger = true;
    (trail1 ? t1 : t2)->setActive(false);
    instantiate(body, transform().position(), transform().rotation());
}

void playerScript::handelGameOver() { sceneInstance<gameManager>().adsOrGameOver(); }

// Each continue shows the other trail than the one hidden at the hit, and the body is solid again.
void playerScript::showMe() {
    trail1 = !trail1;
    (trail1 ? t1 : t2)->setActive(true);
    becomeSolidOnceClear(true);
}

void playerScript::changeRotation() {
    an->play(lookingLeft ? "PlayerLtoR" : "playerRtoL");
    lookingLeft = !lookingLeft;
}

void playerScript::DropAnimation() { invoke("playDropAnimation", kDropDelay); }

void playerScript::playDropAnimation() {
    an->play("playerDrop");
    invoke("activateTrail", kTrailDelay);
}

void playerScript::activateTrail() { t1->setActive(true); }

// Glass look, no hurdle hits (triggers still register), double forward speed, a faster turn.
void playerScript::PowerUp() {
    instantiate(effect, transform().position(), Quat::fromEuler(kBurstRotation));
    for (const ObjectHandle& part : myBody) {
        rendererOf(part).setMaterial(glass);
    }
    myCollider->isTrigger = true;
    clearing_ = false;
    if (plane) {
        planeCollider->setActive(false);
    }
    playerHolder::speed = kPowerUpHolderSpeed;
    sceneInstance<rotatePivot>().increaseSpeed();
    invoke("backToNormal", kPowerUpSeconds);
}

// The swing rate goes back by the same step, so each character keeps its own rate.
void playerScript::backToNormal() {
    for (std::size_t i = 0; i < myBody.size(); ++i) {
        rendererOf(myBody[i]).setMaterial(bodyMat[i]);
    }
    becomeSolidOnceClear(false);
    if (plane) {
        planeCollider->setActive(true);
    }
    playerHolder::speed = kNormalHolderSpeed;
    sceneInstance<rotatePivot>().backToNormal();
}

}  // namespace orbitra::game
