/*
 * Builds the 4 x 4 matrices that place objects, set up a camera and project to clip space, and
 * applies them to points and directions. The builders start from the identity a new Mat4 holds and
 * write just the entries that differ, so the bottom row stays 0, 0, 0, 1 except in a perspective
 * matrix. Products apply their right-hand factor first.
 */
#include "math/Mat4.h"

#include <cmath>
#include <numbers>

namespace orbitra {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::rotation(const Quat& q) {
    // Columns are the images of the unit axes.
    const Vec3 axes[3] = {q.rotate({1, 0, 0}), q.rotate({0, 1, 0}), q.rotate({0, 0, 1})};
    Mat4 r;
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    return r;
}

// Scaling the rotation's columns gives rotation * scale without a full product; the position goes
// in afterwards, so it stays unscaled.
Mat4 Mat4::trs(Vec3 position, const Quat& rotationPart, Vec3 scale) {
    Mat4 r = rotation(rotationPart);
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            r.at(row, c) *= s[c];
        }
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Mat4 Mat4::perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 rather than 180 halves the angle while turning it to radians: 90 degrees
    // gives f = 1.
    const float f = 1.0f / std::tan(verticalFovDegrees * std::numbers::pi_v<float> / 360.0f);
    Mat4 r;
    // The identity's 1 at (3, 3) must go, so that w becomes -z alone.
    r.m.fill(0.0f);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    r.at(3, 2) = -1.0f;
    return r;
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Mat4 r;
    r.at(0, 0) = 2.0f / (right - left);
    r.at(1, 1) = 2.0f / (top - bottom);
    r.at(2, 2) = -2.0f / (farPlane - nearPlane);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

// Read right to left: move the camera to the origin, undo its turn, then mirror z. With an
// unturned camera at z = -10, the world origin goes to z = 10, then -10.
Mat4 Mat4::view(Vec3 cameraPosition, const Quat& cameraRotation) {
    const Mat4 mirrorZ = scaling({1.0f, 1.0f, -1.0f});
    return mirrorZ * rotation(cameraRotation.inverse()) * translation(-cameraPosition);
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += at(row, k) * o.at(k, c);
            }
            r.at(row, c) = sum;
        }
    }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, but scale still changes the length.
Vec3 Mat4::transformDirection(Vec3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

// The w must not be 0, as it is under a perspective matrix for a point at eye-space z = 0.
Vec3 Mat4::project(Vec3 p) const {
    const Vec3 v = transformPoint(p);
    const float w = projectiveW(p);
    return {v.x / w, v.y / w, v.z / w};
}

float Mat4::projectiveW(Vec3 p) const { return at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3); }

}  // namespace orbitra
