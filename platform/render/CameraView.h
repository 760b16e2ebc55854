#pragma once

#include <array>

#include "math/Mat4.h"
#include "math/Vec3.h"

namespace orbitra {

class Camera;

// What a camera sees for a picture of a given aspect ratio (width / height): its view and
// projection, where it stands and faces, and a frustum test for culling.
class CameraView {
public:
    // The portrait shape the camera's field of view is given for (9:16).
    static constexpr float kReferenceAspect = 9.0f / 16.0f;

    CameraView(const Camera& camera, float aspect);

    // The vertical angle, in degrees, that a camera of the given vertical field of view (meant for
    // a 9:16 picture) uses at an aspect: a narrower picture keeps the 9:16 picture's horizontal
    // angle, so the sides are never cut and the view grows upward and downward; a wider one keeps
    // the vertical angle.
    static float verticalFieldOfView(float fieldOfView, float aspect);

    const Mat4& view() const { return view_; }
    const Mat4& projection() const { return projection_; }
    const Mat4& viewProjection() const { return viewProjection_; }
    Vec3 position() const { return position_; }
    // World directions of the camera's forward (+z), right (+x) and up (+y) axes.
    Vec3 forward() const { return forward_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }

    // Distance of a point in front of the camera along its forward axis (negative behind it).
    float depthOf(Vec3 point) const { return dot(point - position_, forward_); }
    // Whether any part of the sphere may be in view (conservative near the frustum's corners).
    bool mayShow(Vec3 centre, float radius) const;

private:
    Vec3 shakeOffset(const Camera& camera) const;

    struct Plane {
        Vec3 normal;
        float offset;
    };

    Mat4 view_;
    Mat4 projection_;
    Mat4 viewProjection_;
    Vec3 position_;
    Vec3 forward_;
    Vec3 right_;
    Vec3 up_;
    // Left, right, bottom, top, near and far, each facing into the frustum.
    std::array<Plane, 6> planes_;
};

}  // namespace orbitra
