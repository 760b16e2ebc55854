#include "player/playerScript.h"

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

// A hurdle ends only a moving run. Clearing the flag first makes a second hurdle in the same
// frame, and any contact until the run goes on, harmless.
void playerScript::onCollisionEnter(Collider& other) {
    if (!other.gameObject().compareTag("hurdel") || !gameManager::gameStart) {
        return;
    }
    gameManager::gameStart = false;
    hideMe();
    handelGameOver();
}

// The finish counts once per scene, whether or not the run is moving.
void playerScript::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Finish") || onlyOnce) {
        return;
    }
    gameManager::gameStart = false;
    onlyOnce = true;
    sceneInstance<gameManager>().levelClearedFn();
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
    myCollider->isTrigger = false;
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
    myCollider->isTrigger = false;
    if (plane) {
        planeCollider->setActive(true);
    }
    playerHolder::speed = kNormalHolderSpeed;
    sceneInstance<rotatePivot>().backToNormal();
}

}  // namespace orbitra::game
