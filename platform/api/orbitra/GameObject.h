#pragma once

// Scene objects (a name, a tag, an active flag, a place in the hierarchy, a transform and
// components) and Ref, the reference to a component that reads as none once its object is gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/Component.h"
#include "orbitra/EngineError.h"
#include "orbitra/ObjectHandle.h"
#include "orbitra/Transform.h"

namespace orbitra {

// A tag, interned by the world's tag table; 0 is "Untagged".
using TagId = uint32_t;

class Behaviour;
class Collider;
class World;
struct PrefabDesc;

// A scene object: a name, a tag, its own active flag, a place in the hierarchy, a transform and
// its components. Objects are made and destroyed through the World.
class GameObject {
public:
    GameObject(World& world, std::string name, TagId tag, GameObject* parent, uint32_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    TagId tag() const { return tag_; }
    const std::string& tagName() const;
    bool compareTag(std::string_view tag) const { return tagName() == tag; }
    // Creation serial, unique for the life of the engine.
    uint32_t id() const { return id_; }
    // Engine time when the object was made (effects that play out from their creation use it).
    double createdAt() const { return createdAt_; }
    // Engine time when the object last became active in the hierarchy, its creation at first
    // (effects that play out each time something is shown, such as a flash, use it).
    double shownAt() const { return shownAt_; }
    ObjectHandle handle() const { return handle_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    // Active and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // False from the moment the object is destroyed.
    bool alive() const { return alive_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }

    template <class T>
    T* getComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    // The first component of type T that a complete object carries: a missing one throws
    // EngineError naming the object and the component instead of giving nullptr.
    template <class T>
    T& component() const {
        T* found = getComponent<T>();
        if (found == nullptr) {
            throw EngineError("object '" + name_ + "' has no " + T::kTypeName);
        }
        return *found;
    }
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component and wakes it if the object is active.
    Component& attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The behaviours and colliders among them, in attachment order, kept apart for the frame loop.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    bool hasRigidBody() const { return hasRigidBody_; }

    // The prefab this object's copy came from, or nullptr for objects of the scene itself.
    const PrefabDesc* prefab() const { return prefab_; }

private:
    friend class World;
    friend class ObjectTable;
    friend class Transform;
    friend class ContactSystem;

    Component& attachQuietly(std::unique_ptr<Component> component);
    // Called for every object a transform change reaches; only one with colliders is queued.
    void transformChanged() {
        if (!colliders_.empty() && !boundsQueued_) {
            queueBounds();
        }
    }
    void queueBounds();

    // What the frame reads of every moving or stepping object comes first, together, so it spans
    // as few cache lines as it can: the flags, the hierarchy, the colliders and the transform.
    World* world_;
    GameObject* parent_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool alive_ = true;
    bool boundsQueued_ = false;
    bool hasRigidBody_ = false;
    // It or an ancestor carries a canvas: changes to it change what the UI holds.
    bool underCanvas_ = false;
    TagId tag_;
    uint32_t id_;
    std::vector<Collider*> colliders_;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::unique_ptr<Component>> components_;
    ObjectHandle handle_;
    std::string name_;
    double createdAt_;
    double shownAt_;
    const PrefabDesc* prefab_ = nullptr;
};

// A reference to a component of type T that reads as none once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* component) : component_(component) {
        if (component != nullptr) {
            object_ = component->gameObject().handle();
        }
    }

    T* get() const { return object_.get() != nullptr ? component_ : nullptr; }
    T& operator*() const {
        T* component = get();
        if (component == nullptr) {
            throw EngineError("reference to a missing or destroyed component");
        }
        return *component;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }

private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace orbitra
