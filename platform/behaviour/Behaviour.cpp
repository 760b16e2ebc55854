/*
 * Gives game behaviours their reach into the engine: a call goes from the owning object through
 * its world to the engine, then to the part that does the work. Those references are looked up
 * afresh on each call, so the helpers need a behaviour already attached to an object. Delayed
 * calls and destroys become timer entries with absolute due times, while routines go to the
 * scheduler with the current frame and time.
 */
#include "orbitra/Behaviour.h"

#include "engine/Engine.h"
#include "orbitra/EngineError.h"

namespace orbitra {

std::unique_ptr<Component> Behaviour::clone() const {
    throw EngineError("behaviour '" + classInfo_->name + "' cannot be copied; prefabs build behaviours by class");
}

Engine& Behaviour::engine() const { return gameObject().world().engine(); }

float Behaviour::deltaTime() const { return engine().deltaTime(); }

double Behaviour::time() const { return engine().time(); }

bool Behaviour::keyDown(int keyCode) const { return engine().input().keyDown(keyCode); }

Random& Behaviour::random() const { return engine().random(); }

int32_t Behaviour::readSetting(std::string_view key) const { return engine().readSetting(key); }

void Behaviour::writeSetting(std::string_view key, int32_t value) const { engine().writeSetting(key, value); }

void Behaviour::loadScene(std::string_view name) const { engine().loadScene(name); }

void Behaviour::setMasterVolume(float volume) const { engine().audio().setMasterVolume(volume); }

RenderSettings& Behaviour::renderSettings() const { return engine().world().renderSettings(); }

Camera* Behaviour::mainCamera() const { return engine().world().mainCamera(); }

Services& Behaviour::services() const { return engine().services(); }

const BuildConfig& Behaviour::buildConfig() const { return engine().buildConfig(); }

Behaviour* Behaviour::findFirst(const std::type_info& type) const { return engine().world().findFirst(type); }

// Resolves the name when a call is scheduled, so an unknown one throws at invoke, not when the
// timer falls due. The timer queue keeps a pointer to the result, so the class info must outlive
// pending timers.
const OperationInfo& Behaviour::operation(std::string_view name) const {
    const OperationInfo* found = classInfo_->findOperation(name);
    if (found == nullptr) {
        throw EngineError("class '" + classInfo_->name + "' has no operation '" + std::string(name) + "'");
    }
    return *found;
}

void Behaviour::invoke(std::string_view name, float seconds) {
    Engine& e = engine();
    // At time 10, a delay of 2 gives a due time of 12; the final 0.0 marks a one-off.
    e.timers().callLater(*this, operation(name), e.time() + static_cast<double>(seconds), 0.0);
}

void Behaviour::invokeRepeating(std::string_view name, float firstSeconds, float everySeconds) {
    // Written as a negation so that NaN is refused along with zero and negatives; an interval of 0
    // would read as a one-off in the queue.
    if (!(everySeconds > 0.0f)) {
        throw EngineError("repeating call '" + std::string(name) + "' needs an interval above 0 seconds");
    }
    Engine& e = engine();
    e.timers().callLater(*this, operation(name), e.time() + static_cast<double>(firstSeconds),
                         static_cast<double>(everySeconds));
}

void Behaviour::startRoutine(Routine routine) {
    // Deactivation ends routines, so one may not begin on an inactive object, including one whose
    // parent is inactive.
    if (!gameObject().alive() || !gameObject().activeInHierarchy()) {
        throw EngineError("cannot start a routine on inactive object '" + gameObject().name() + "'");
    }
    Engine& e = engine();
    e.routines().start(*this, std::move(routine), e.frame(), e.time());
}

GameObject* Behaviour::findWithTag(std::string_view tag) const { return gameObject().world().findWithTag(tag); }

GameObject& Behaviour::taggedObject(std::string_view tag) const {
    GameObject* found = findWithTag(tag);
    if (found == nullptr) {
        throw EngineError("no active object is tagged \"" + std::string(tag) + "\"");
    }
    return *found;
}

GameObject& Behaviour::instantiate(PrefabRef prefab, Vec3 position, Quat rotation) const {
    if (prefab.prefab == nullptr) {
        throw EngineError("instantiate of a missing prefab from '" + gameObject().name() + "'");
    }
    return gameObject().world().instantiate(*prefab.prefab, position, rotation);
}

void Behaviour::destroy(GameObject& object, float delaySeconds) const {
    // A zero or negative delay skips the timer queue and goes straight to the target's own world.
    if (delaySeconds <= 0.0f) {
        object.world().destroy(object);
        return;
    }
    Engine& e = engine();
    e.timers().destroyLater(object, e.time() + static_cast<double>(delaySeconds));
}

}  // namespace orbitra
