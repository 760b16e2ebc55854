#pragma once

// The base of every game behaviour: the hooks the engine calls in its frame order, and the calls
// game code reaches the engine with (time, random numbers, settings, scenes, sound, services,
// delayed calls, routines, finding, making and destroying objects).

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/ClassInfo.h"
#include "orbitra/Component.h"
#include "orbitra/EngineError.h"
#include "orbitra/GameObject.h"
#include "orbitra/Routine.h"
#include "orbitra/Value.h"

namespace orbitra {

// The device's back key, as a key-down reports it (escape on a keyboard; Android's back button).
inline constexpr int kBackKeyCode = 27;

class BuildConfig;
class Camera;
class Collider;
class Engine;
class GameObject;
class Random;
class Services;
class Transform;
struct RenderSettings;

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
    // Inline: scripts reach their transform many times a frame.
    Transform& transform() const { return gameObject().transform(); }

    // Time: the fixed frame time, and engine time since the start (frames / fps).
    float deltaTime() const;
    double time() const;
    // Whether the key went down in this frame (see kBackKeyCode).
    bool keyDown(int keyCode) const;
    // The engine's seeded generator: the same seed and inputs give the same run.
    Random& random() const;

    // The durable settings store: text keys to 32-bit integers, an absent key reads 0.
    int32_t readSetting(std::string_view key) const;
    void writeSetting(std::string_view key, int32_t value) const;
    // Destroys everything and builds the named scene at the start of the next frame.
    void loadScene(std::string_view name) const;
    // The master volume of every sound, 0..1.
    void setMasterVolume(float volume) const;
    // Fog and ambient light of the scene, and the camera of the first active "MainCamera" object.
    RenderSettings& renderSettings() const;
    Camera* mainCamera() const;
    // The platform services, and the configuration values of the build.
    Services& services() const;
    const BuildConfig& buildConfig() const;

    // Runs the operation of this class registered as `name` after `seconds`.
    void invoke(std::string_view name, float seconds);
    // Runs it after `firstSeconds`, then every `everySeconds`.
    void invokeRepeating(std::string_view name, float firstSeconds, float everySeconds);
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
    friend class SettingsBatch;

    Engine& engine() const;
    const OperationInfo& operation(std::string_view name) const;
    Behaviour* findFirst(const std::type_info& type) const;

    const ClassInfo* classInfo_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    uint32_t routineCount_ = 0;
};

}  // namespace orbitra

template <class T>
T* orbitra::Behaviour::findObjectOfType() const {
    return static_cast<T*>(findFirst(typeid(T)));
}

template <class T>
T& orbitra::Behaviour::sceneInstance() const {
    T* found = findObjectOfType<T>();
    if (found == nullptr) {
        throw EngineError(std::string("the scene holds no live ") + T::kTypeName);
    }
    return *found;
}
