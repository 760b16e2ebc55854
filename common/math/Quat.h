#pragma once

#include "math/Vec3.h"

namespace orbitra {

// A rotation as a unit quaternion. Euler angles (x, y, z) in degrees turn about z first, then x,
// then y, about fixed axes (q = qy * qx * qz); a positive angle about y turns +z towards +x.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quat identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quat fromAxisAngle(Vec3 unitAxis, float degrees);
    static Quat fromEuler(Vec3 degrees);
    static Quat fromEuler(float xDeg, float yDeg, float zDeg) { return fromEuler(Vec3{xDeg, yDeg, zDeg}); }

    // Euler angles that rebuild this rotation, each in [0, 360).
    Vec3 euler() const;

    // Both inline: transforms and the contact step call them for every moved object each frame.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 rotate(Vec3 v) const {
        // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part.
        const Vec3 u{x, y, z};
        const Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    Vec3 operator*(Vec3 v) const { return rotate(v); }
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    // The same rotation: q and -q turn every vector alike.
    bool operator==(const Quat& o) const;
    bool operator!=(const Quat& o) const { return !(*this == o); }
};

inline float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Spherical interpolation the shorter way round, fraction clamped to 0..1.
Quat slerp(const Quat& from, const Quat& to, float t);

// Angle in degrees between two rotations (0..180).
float angleBetween(const Quat& a, const Quat& b);

}  // namespace orbitra
