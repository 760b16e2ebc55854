#pragma once

// An object's local position, rotation and scale, and the world values derived through its parents.

#include <cstdint>

#include "math/Quat.h"
#include "math/Vec3.h"

namespace orbitra {

class GameObject;

// Local placement of an object relative to its parent, with the world placement derived lazily:
// a change marks the object and its subtree dirty, and world values are recomputed on first read.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    // World scale as the product of the scales up the chain (exact without skew).
    Vec3 lossyScale() const { return world().scale; }
    Vec3 eulerAngles() const { return rotation().euler(); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }

    // Turns by Euler angles about the object's own axes. Renormalised, so that a turn applied
    // every frame for hours does not drift away from a unit rotation.
    void rotate(Vec3 degrees) { setLocalRotation((localRotation_ * Quat::fromEuler(degrees)).normalized()); }
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }

    Vec3 transformPoint(Vec3 localPoint) const;
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;

    // Changes every time the world placement is recomputed; caches compare against it.
    uint32_t worldVersion() const { return world().version; }
    bool isDirty() const { return dirty_; }

private:
    friend class GameObject;
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::one();
        uint32_t version = 0;
    };
    // Inline, as scripts and the contact step read world values many times a frame, nearly
    // always up to date.
    const WorldPose& world() const { return dirty_ ? refreshedWorld() : world_; }
    const WorldPose& refreshedWorld() const;
    // Recomputes the world pose from the parent's, which must be up to date.
    void refreshWorld() const;
    const Transform* parentTransform() const;
    void markDirty();

    GameObject* owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    mutable WorldPose world_;
    mutable bool dirty_ = true;
};

}  // namespace orbitra
