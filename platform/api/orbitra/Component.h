#pragma once

// The base of everything attached to a scene object.

#include <memory>

namespace orbitra {

class GameObject;

// The kinds of component the world keeps indexes of; everything else is Other.
enum class ComponentKind { Other, Behaviour, Collider, RigidBody, AnimationPlayer, Canvas };

// Everything attached to a scene object derives from this: renderers, colliders, UI elements
// and behaviours. Components never move between objects and live exactly as long as theirs.
class Component {
public:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    // A copy with the same settings, not yet attached; prefab copies are made this way.
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual ComponentKind kind() const { return ComponentKind::Other; }

    // Switched-off components keep their settings but take no part (not drawn, no contacts, no hooks).
    bool enabled = true;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

// Implements clone() for a component class that is plainly copyable.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace orbitra
