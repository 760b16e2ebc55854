#include "math/Quat.h"

#include <algorithm>

namespace orbitra {

namespace {

// Below this |dot| the rotations are treated as one (1 - 1e-6 in single precision).
constexpr float kSameRotationDot = 0.999999f;

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A negative zero (atan2 of -0) reads as 0, so an unturned axis never prints as -0.
    return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

}  // namespace

Quat Quat::fromAxisAngle(Vec3 unitAxis, float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 degrees) {
    // Axes with no angle are skipped: per-frame single-axis turns then cost one sine and cosine,
    // and multiplying by the identity would change nothing anyway.
    Quat q = identity();
    if (degrees.y != 0.0f) {
        q = fromAxisAngle(Vec3::up(), degrees.y);
    }
    if (degrees.x != 0.0f) {
        q = q * fromAxisAngle(Vec3::right(), degrees.x);
    }
    if (degrees.z != 0.0f) {
        q = q * fromAxisAngle(Vec3::forward(), degrees.z);
    }
    return q;
}

Vec3 Quat::euler() const {
    // Rows of the rotation matrix M = Ry * Rx * Rz that the extraction needs.
    const float m02 = 2.0f * (x * z + w * y);
    const float m12 = 2.0f * (y * z - w * x);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m20 = 2.0f * (x * z - w * y);

    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    // atan2 against cos x keeps full precision near +-90 degrees, where asin does not.
    const float ex = std::atan2(-m12, std::hypot(m10, m11));
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(sinX) < 0.9999995f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: z and y turn about the same axis, so z is taken as 0.
        ey = std::atan2(-m20, m00);
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

Quat Quat::normalized() const {
    const float length = std::sqrt(dot(*this, *this));
    if (length == 0.0f) {
        return identity();
    }
    const float inv = 1.0f / length;
    return {x * inv, y * inv, z * inv, w * inv};
}

bool Quat::operator==(const Quat& o) const { return std::fabs(dot(*this, o)) > kSameRotationDot; }

Quat slerp(const Quat& from, const Quat& to, float t) {
    const float f = clamp01(t);
    Quat target = to;
    float cosAngle = dot(from, to);
    if (cosAngle < 0.0f) {
        target = {-to.x, -to.y, -to.z, -to.w};
        cosAngle = -cosAngle;
    }
    float wFrom = 1.0f - f;
    float wTo = f;
    if (cosAngle < 0.9995f) {
        const float angle = std::acos(cosAngle);
        const float invSin = 1.0f / std::sin(angle);
        wFrom = std::sin((1.0f - f) * angle) * invSin;
        wTo = std::sin(f * angle) * invSin;
    }
    const Quat mixed{from.x * wFrom + target.x * wTo, from.y * wFrom + target.y * wTo, from.z * wFrom + target.z * wTo,
                     from.w * wFrom + target.w * wTo};
    return mixed.normalized();
}

// From the sine and cosine of the half turn between them: exact for small angles too, where the
// arc cosine of a dot product near 1 is off by hundredths of a degree.
float angleBetween(const Quat& a, const Quat& b) {
    const Quat turn = a.normalized().inverse() * b.normalized();
    const float sinHalf = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    return 2.0f * std::atan2(sinHalf, std::fabs(turn.w)) * kRadToDeg;
}

}  // namespace orbitra
