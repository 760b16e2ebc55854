#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Quat.h"
#include "common/Vec3.h"
#include "platform/behaviour/Routine.h"
#include "platform/core/EngineError.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Value.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Collider;
class Engine;
class GameObject;
class Random;
class Transform;

// The base of every game behaviour. The engine calls the hooks in its fixed frame order; the
// helpers below are what game code uses to reach the engine.
class Behaviour : public Component {
public:
    // When loaded: as the object is created, or at its first activation.
    virtual void awake() {}
    // The creation step: once, before the first frame step.
    virtual void start() {}
    // The frame step.
    virtual void update() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(Collider& /*other*/) {}
    virtual void onFocus(bool /*focused*/) {}

    // Behaviours are made by the class registry, never copied.
    std::unique_ptr<Component> clone() const override;
    ComponentKind kind() const override { return ComponentKind::Behaviour; }

    const ClassInfo& classInfo() const { return *classInfo_; }
    Engine& engine() const;
    Transform& transform() const;
    float deltaTime() const;
    Random& random() const;

    // Runs one of this class's registered operations after `seconds`.
    void invoke(std::string_view operation, float seconds);
    // Runs it after `firstSeconds`, then every `everySeconds`.
    void invokeRepeating(std::string_view operation, float firstSeconds, float everySeconds);
    // Runs the routine at once up to its first wait; it ends when this object is deactivated.
    void startRoutine(Routine routine);

    template <class T>
    T* findObjectOfType() const;
    // The scene's single live instance of T, looked up now; a scene without one is broken, which
    // throws EngineError instead of reaching through nothing.
    template <class T>
    T& sceneInstance() const;
    GameObject* findWithTag(std::string_view tag) const;
    // The same lookup for an object a complete scene always holds: none throws EngineError naming
    // the tag instead of giving nullptr.
    GameObject& taggedObject(std::string_view tag) const;
    GameObject& instantiate(PrefabRef prefab, Vec3 position, Quat rotation) const;
    void destroy(GameObject& object, float delaySeconds = 0.0f) const;

private:
    friend class ClassRegistry;
    friend class World;
    friend class RoutineScheduler;

    const OperationInfo& operation(std::string_view name) const;

    const ClassInfo* classInfo_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    uint32_t routineCount_ = 0;
};

}  // namespace orbitra

#include "platform/scene/World.h"

template <class T>
T* orbitra::Behaviour::findObjectOfType() const {
    return gameObject().world().findObjectOfType<T>();
}

template <class T>
T& orbitra::Behaviour::sceneInstance() const {
    T* found = findObjectOfType<T>();
    if (found == nullptr) {
        throw EngineError(std::string("the scene holds no live ") + T::kTypeName);
    }
    return *found;
}
