/*
 * Turns a camera's pose and lens settings into the matrices and frustum planes used for drawing
 * and culling. The constructor does the work once, and its order matters: the axes come first
 * because shakeOffset moves along them, then the shaken position, the matrices and the planes
 * taken from them. mayShow afterwards only reads those planes.
 */
#include "render/CameraView.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "orbitra/GameObject.h"
#include "orbitra/Render.h"
#include "scene/World.h"

namespace orbitra {

// Where a shaking view strays to now: a quick wobble across and up, dying away over the shake.
Vec3 CameraView::shakeOffset(const Camera& camera) const {
    if (camera.shake <= 0.0f) {
        return {};
    }
    const GameObject& object = camera.gameObject();
    const auto age = static_cast<float>(object.world().engine().time() - object.shownAt());
    if (age < 0.0f || age >= camera.shake) {
        return {};
    }
    // Fades linearly: with a shake of 0.4, three quarters of shakeAmount is left at age 0.1.
    const float strength = camera.shakeAmount * (1.0f - age / camera.shake);
    return right_ * (strength * std::sin(age * 83.0f)) + up_ * (strength * std::sin(age * 61.0f + 1.3f));
}

float CameraView::verticalFieldOfView(float fieldOfView, float aspect) {
    if (aspect >= kReferenceAspect) {
        return fieldOfView;
    }
    constexpr float kHalfDegree = std::numbers::pi_v<float> / 360.0f;
    // At an aspect of 0.45 the tangent grows by 0.5625 / 0.45 = 1.25, so 60 degrees becomes about
    // 71.6.
    const float halfTangent = std::tan(fieldOfView * kHalfDegree) * kReferenceAspect / aspect;
    return std::atan(halfTangent) / kHalfDegree;
}

CameraView::CameraView(const Camera& camera, float aspect) {
    const Transform& pose = camera.gameObject().transform();
    const Quat rotation = pose.rotation();
    forward_ = rotation.rotate(Vec3::forward());
    right_ = rotation.rotate(Vec3::right());
    up_ = rotation.rotate(Vec3::up());
    position_ = pose.position() + shakeOffset(camera);
    view_ = Mat4::view(position_, rotation);  // the shaken position: the wobble moves the whole view
    projection_ =
        Mat4::perspective(verticalFieldOfView(camera.fieldOfView, aspect), aspect, camera.nearClip, camera.farClip);
    viewProjection_ = projection_ * view_;
    // Each clip plane is the last row of the matrix plus or minus one of the others.
    const Mat4& m = viewProjection_;
    // Each pair of steps shares a row, plus sign first: 0 and 1 are left and right.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 normal{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1),
                          m.at(3, 2) + sign * m.at(row, 2)};
        // Dividing by this length turns a plane's value into a world distance, which mayShow can
        // compare with a radius.
        const float length = normal.length();
        planes_[static_cast<std::size_t>(i)] = {normal / length, (m.at(3, 3) + sign * m.at(row, 3)) / length};
    }
}

// A sphere is out only when wholly behind one plane: with radius 2, a centre 3 behind is dropped
// and 1 behind is kept.
bool CameraView::mayShow(Vec3 centre, float radius) const {
    for (const Plane& plane : planes_) {
        if (dot(plane.normal, centre) + plane.offset < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace orbitra
