/*
 * Ties an object to its world: construction links it under its parent, and a new component is
 * stored here, then registered with the world's lists. Activation, waking and queued bounds are
 * handed on to the world.
 */
#include "orbitra/GameObject.h"

#include "engine/Engine.h"
#include "scene/World.h"

namespace orbitra {

GameObject::GameObject(World& world, std::string name, TagId tag, GameObject* parent, uint32_t id)
    : world_(&world),
      parent_(parent),
      tag_(tag),
      id_(id),
      transform_(*this),
      name_(std::move(name)),
      createdAt_(world.engine().time()),
      shownAt_(createdAt_) {
    if (parent != nullptr) {
        parent->children_.push_back(this);
        activeInHierarchy_ = parent->activeInHierarchy_;
    }
}

const std::string& GameObject::tagName() const { return world_->tags().name(tag_); }

void GameObject::setActive(bool active) { world_->setActive(*this, active); }

Component& GameObject::attach(std::unique_ptr<Component> component) {
    // Waking follows at once here, whereas World::build attaches quietly so that awake() runs
    // after the fields are set.
    Component& attached = attachQuietly(std::move(component));
    world_->wake(*this);
    return attached;
}

Component& GameObject::attachQuietly(std::unique_ptr<Component> component) {
    // The owner must be set before registration, which reaches the object through the component.
    component->owner_ = this;
    components_.push_back(std::move(component));
    Component& attached = *components_.back();
    world_->registerComponent(attached);
    return attached;
}

void GameObject::queueBounds() {
    // The flag outlasts a spell of inactivity: World::propagateActive reads it and reports the
    // move again.
    boundsQueued_ = true;
    world_->noteMoved(*this);
}

}  // namespace orbitra
