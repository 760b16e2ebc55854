#include "orbitra/Transform.h"

#include <vector>

#include "orbitra/GameObject.h"

namespace orbitra {

namespace {

// Gives 0 for a flattened axis, so converting a point back yields 0 there and not infinity.
float safeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }

// Exactly the same numbers (the vectors' own == allows a tolerance; a pose nudged by less must
// still move).
bool unchanged(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool unchanged(const Quat& a, const Quat& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

const Transform::WorldPose& Transform::refreshedWorld() const {
    const Transform* parent = parentTransform();
    if (parent == nullptr || !parent->dirty_) {
        refreshWorld();
        return world_;
    }
    // Dirty ancestors are brought up to date from the highest down, from a list rather than by
    // recursion, so a chain of any depth is fine.
    thread_local std::vector<const Transform*> chain;
    chain.clear();
    for (const Transform* t = this; t != nullptr && t->dirty_; t = t->parentTransform()) {
        chain.push_back(t);
    }
    for (auto t = chain.rbegin(); t != chain.rend(); ++t) {
        (*t)->refreshWorld();
    }
    return world_;
}

void Transform::refreshWorld() const {
    if (const Transform* parent = parentTransform()) {
        const WorldPose& p = parent->world_;
        world_.position = p.position + p.rotation.rotate(scale(p.scale, localPosition_));
        world_.rotation = p.rotation * localRotation_;
        world_.scale = scale(p.scale, localScale_);
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    ++world_.version;
    dirty_ = false;
}

void Transform::markDirty() {
    // A dirty object's subtree is dirty already, so the walk stops there.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    owner_->transformChanged();
    if (owner_->children().empty()) {
        return;
    }
    // The subtree from a list rather than by recursion, so any depth is fine; the list is kept
    // between calls, as transforms change every frame.
    thread_local std::vector<Transform*> pending;
    pending.clear();
    const auto queueCleanChildren = [](const Transform& parent) {
        for (GameObject* child : parent.owner_->children()) {
            if (!child->transform().dirty_) {
                pending.push_back(&child->transform());
            }
        }
    };
    queueCleanChildren(*this);
    while (!pending.empty()) {
        Transform* transform = pending.back();
        pending.pop_back();
        transform->dirty_ = true;
        transform->owner_->transformChanged();
        queueCleanChildren(*transform);
    }
}

// Setting what is already there changes nothing: the object is not marked moved, so its world
// placement and its colliders' bounds are kept (scripts set the same pose every frame).
void Transform::setLocalPosition(Vec3 position) {
    if (!unchanged(localPosition_, position)) {
        localPosition_ = position;
        markDirty();
    }
}

void Transform::setLocalRotation(Quat rotation) {
    if (!unchanged(localRotation_, rotation)) {
        localRotation_ = rotation;
        markDirty();
    }
}

void Transform::setLocalScale(Vec3 s) {
    if (!unchanged(localScale_, s)) {
        localScale_ = s;
        markDirty();
    }
}

void Transform::setLocal(Vec3 position, Quat rotation, Vec3 s) {
    if (!unchanged(localPosition_, position) || !unchanged(localRotation_, rotation) || !unchanged(localScale_, s)) {
        localPosition_ = position;
        localRotation_ = rotation;
        localScale_ = s;
        markDirty();
    }
}

void Transform::setPosition(Vec3 position) {
    if (const Transform* parent = parentTransform()) {
        setLocalPosition(parent->inverseTransformPoint(position));
    } else {
        setLocalPosition(position);
    }
}

void Transform::setRotation(Quat rotation) {
    if (const Transform* parent = parentTransform()) {
        // World rotation is parent times local, so the parent's inverse has to stand on the left.
        setLocalRotation(parent->rotation().inverse() * rotation);
    } else {
        setLocalRotation(rotation);
    }
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
    const WorldPose& w = world();
    return w.position + w.rotation.rotate(scale(w.scale, localPoint));
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
    const WorldPose& w = world();
    // Undoes transformPoint in reverse: offset first, then rotation, then scale.
    const Vec3 unrotated = w.rotation.inverse().rotate(worldPoint - w.position);
    return {unrotated.x * safeInverse(w.scale.x), unrotated.y * safeInverse(w.scale.y),
            unrotated.z * safeInverse(w.scale.z)};
}

}  // namespace orbitra
