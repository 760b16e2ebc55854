/*
 * The vector type and its free helper functions, all working on values and returning new ones
 * except the compound assignments. Equality is approximate, while the ordering helpers and
 * moveTowards compare exact floats. Functions that need a square root or a cmath call are inline
 * rather than constexpr.
 */
#pragma once

#include "math/Scalar.h"

namespace orbitra {

// Three single-precision components: positions, displacements and Euler angles in degrees.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vec3 right() { return {1.0f, 0.0f, 0.0f}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Zero is not checked for: dividing by it yields infinities or NaN, so callers test the length
    // first, as moveTowards does.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    // Enough for comparing distances, and it spares the square root that length() takes.
    float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }

    // Equal when the squared distance is below the engine's threshold (just under 1e-10).
    bool operator==(Vec3 o) const { return (*this - o).sqrLength() < kVecEqualitySqrDistance; }
    bool operator!=(Vec3 o) const { return !(*this == o); }

    // In distance this is about 1e-5: vectors 0.000005 apart (square 2.5e-11) are equal, those
    // 0.00002 apart (4e-10) are not. Such equality is not transitive, so it does not suit keys or
    // sorting.
    static constexpr float kVecEqualitySqrDistance = 9.99999944e-11f;
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// cross(right(), up()) is forward(); swapping the arguments flips the sign.
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// fmin and fmax return the other operand when one is NaN, so a NaN component does not spread
// through a bounds computation.
inline Vec3 min(Vec3 a, Vec3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
inline Vec3 max(Vec3 a, Vec3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }

// Component-wise a + (b - a) * t with t clamped to 0..1.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    const float f = clamp01(t);
    // At f = 1 rounding can leave the result slightly off b; moveTowards returns its target
    // exactly.
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

// A step of at most maxStep towards target; lands exactly on target when it is within the step.
inline Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 delta = target - current;
    const float sqrDistance = delta.sqrLength();
    // The zero test stands apart because a negative maxStep skips the second test, and the
    // division below would then be 0 / 0. Comparing squares avoids a root on arrival.
    if (sqrDistance == 0.0f || (maxStep >= 0.0f && sqrDistance <= maxStep * maxStep)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    // From the origin towards (3, 4, 0) with maxStep 2, distance is 5 and the result (1.2, 1.6,
    // 0). A negative maxStep moves away from the target.
    return current + delta / distance * maxStep;
}

}  // namespace orbitra
