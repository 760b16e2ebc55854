#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/ClassInfo.h"
#include "orbitra/GameObject.h"
#include "orbitra/Render.h"
#include "physics/ContactSystem.h"
#include "scene/ObjectTable.h"
#include "scene/TagTable.h"

namespace orbitra {

class AnimationPlayer;
class Behaviour;
class Camera;
class Canvas;
class Engine;
struct PrefabDesc;
struct SceneDesc;

// The live scene: every object, the indexes that find them, and their life cycle (creation,
// activation, destruction at once, reclamation at the end of the frame).
class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return *engine_; }
    TagTable& tags() { return tags_; }
    const TagTable& tags() const { return tags_; }
    RenderSettings& renderSettings() { return renderSettings_; }
    const RenderSettings& renderSettings() const { return renderSettings_; }
    // The UI canvas's height in canvas units, 720 wide: 1280 unless a front end sets it from its
    // window's shape (a taller canvas keeps the 720 x 1280 reference area at its centre).
    float canvasHeight() const { return canvasHeight_; }
    // Counts the changes to what the canvases hold: objects under a canvas switched on or off,
    // made, given components or destroyed. Whoever keeps facts about the UI asks it whether they
    // may have changed.
    uint64_t uiChanges() const { return uiChanges_; }
    void setCanvasHeight(float height) { canvasHeight_ = height; }

    // An empty object made in code; components added to it wake at once.
    GameObject& createObject(std::string_view name, GameObject* parent = nullptr, std::string_view tag = {});
    // A fresh copy of a prefab's tree with its root placed at a world position and rotation.
    GameObject& instantiate(const PrefabDesc& prefab, Vec3 position, Quat rotation);
    // The objects of a scene description, as authored.
    void buildScene(const SceneDesc& scene);

    // Marks the object and its subtree dead at once; storage is reclaimed by reclaim().
    void destroy(GameObject& object);
    void destroyAll();
    void reclaim();

    void setActive(GameObject& object, bool active);

    template <class T>
    T* findObjectOfType() const;
    // The first created behaviour of the class on an active object, or nullptr.
    Behaviour* findFirst(ClassId cls) const;
    Behaviour* findFirst(const std::type_info& type) const;
    // The behaviour of the class on an active object as findFirst finds it, else the first created
    // one on an inactive object that is still alive (not destroyed), else nullptr.
    Behaviour* findLive(ClassId cls) const;
    // The first created active object with the tag, or nullptr.
    GameObject* findWithTag(std::string_view tag) const;
    // The tag of the object whose camera the game plays through.
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    // The camera of the first active object tagged kMainCameraTag, or nullptr.
    Camera* mainCamera() const;
    // Live objects, active or not, for tools: by name (first created) and by id.
    GameObject* findByName(std::string_view name) const;
    GameObject* findById(uint32_t id) const;

    // Live objects in creation order (destroyed ones drop out at reclaim; check alive()).
    const std::vector<GameObject*>& objects() const { return objects_; }
    std::size_t liveObjectCount() const { return table_.liveCount(); }
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Frame phases run by the engine.
    void startPending();
    void updateBehaviours();
    void advanceAnimations(float deltaTime);
    // A player has begun a clip: only players with a clip playing are advanced.
    void animationPlayed(AnimationPlayer& player);
    // Calls fn(behaviour) for each enabled, awake behaviour of a live, active object (of this one).
    template <class F>
    void forEachListener(GameObject& object, F fn);
    template <class F>
    void forEachListener(F fn);

private:
    friend class GameObject;

    GameObject& makeObject(std::string_view name, GameObject* parent, std::string_view tag, bool active);
    struct Placement {
        Vec3 position;
        Quat rotation;
    };
    GameObject& build(const PrefabDesc& desc, const PrefabDesc* prefab, const Placement* rootPlacement);
    void registerComponent(Component& component);
    // Inline, as moving pieces come here every frame.
    void noteMoved(GameObject& object) { contacts_->moved(object); }
    // Counts a change to the object's subtree when it lies under a canvas.
    void noteUiChange(const GameObject& object);
    void markUnderCanvas(GameObject& root);
    void wake(GameObject& object);
    void playShowSound(GameObject& object);
    void propagateActive(GameObject& root, bool activeInHierarchy, std::vector<GameObject*>& activated);
    void markDead(GameObject& root);
    void awaitStart(GameObject& object);
    // The creation step of an enabled, awake behaviour on a live, active object, once.
    void startIfReady(Behaviour& behaviour);
    void forget(GameObject& object);
    void eraseDeadObjects();
    // Drops the dead from the per-class and per-tag lists they were on, and only those.
    void eraseDeadFromIndexes();

    Engine* engine_;
    ContactSystem* contacts_;
    ObjectTable table_;
    TagTable tags_;
    RenderSettings renderSettings_;
    float canvasHeight_ = 1280.0f;
    uint64_t uiChanges_ = 0;
    uint32_t nextId_ = 1;
    std::vector<GameObject*> objects_;
    std::vector<Behaviour*> behaviours_;
    // The behaviours whose class has a frame step, in creation order.
    std::vector<Behaviour*> stepping_;
    std::vector<std::vector<Behaviour*>> byClass_;
    std::vector<std::vector<GameObject*>> byTag_;
    // findWithTag's answer for each tag, kept until an object with that tag is made, switched on or
    // off (itself or through an ancestor) or destroyed: scripts ask for the same tags every frame.
    struct TagAnswer {
        GameObject* object = nullptr;
        bool known = false;
    };
    mutable std::vector<TagAnswer> tagAnswers_;
    void tagChanged(TagId tag) {
        if (tag < tagAnswers_.size()) {
            tagAnswers_[tag].known = false;
        }
    }
    std::vector<Behaviour*> pendingStart_;
    // The players with a clip playing (its object may be switched off meanwhile), in the order they
    // were made; one leaves when its clip ends. Most players stand still, and are never looked at.
    std::vector<AnimationPlayer*> playingAnimators_;
    uint64_t nextAnimatorSerial_ = 0;
    std::vector<Canvas*> canvases_;
    std::vector<GameObject*> dead_;
    // Scratch for reclaiming, kept between frames: the classes and tags the dead were indexed by.
    std::vector<std::size_t> deadClasses_;
    std::vector<std::size_t> deadTags_;
};

}  // namespace orbitra

#include "orbitra/Behaviour.h"

template <class T>
T* orbitra::World::findObjectOfType() const {
    return static_cast<T*>(findFirst(typeid(T)));
}

// A behaviour made after this frame's creation steps (by a press, say) that meets a contact at
// once runs its creation step first, as it would have by its first frame step.
template <class F>
void orbitra::World::forEachListener(GameObject& object, F fn) {
    for (std::size_t i = 0; i < object.behaviours().size(); ++i) {
        Behaviour* behaviour = object.behaviours()[i];
        if (behaviour->enabled && !behaviour->started_) {
            startIfReady(*behaviour);
        }
        if (!object.alive() || !object.activeInHierarchy()) {
            return;
        }
        if (behaviour->enabled) {
            fn(*behaviour);
        }
    }
}

template <class F>
void orbitra::World::forEachListener(F fn) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        const GameObject& object = behaviour->gameObject();
        if (behaviour->enabled && object.alive() && object.activeInHierarchy()) {
            fn(*behaviour);
        }
    }
}
