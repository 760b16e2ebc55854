#pragma once

#include <array>

#include "math/Quat.h"
#include "math/Vec3.h"

namespace orbitra {

// A 4 x 4 single-precision matrix, column-major (m[column * 4 + row]) as OpenGL reads it.
// Points are columns: a transform applies as M * p.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotation(const Quat& q);
    // Translation * rotation * scale: an object's placement in its parent.
    static Mat4 trs(Vec3 position, const Quat& rotation, Vec3 scale);
    // GL's perspective projection (right-handed eye space looking down -z, depth -1..1).
    static Mat4 perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    // GL's orthographic projection of the box [left, right] x [bottom, top] x [near, far].
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // The eye space of a camera placed at a world pose. The world is left-handed with the camera
    // looking along its +z; eye space is GL's, looking down -z, so z is mirrored.
    static Mat4 view(Vec3 cameraPosition, const Quat& cameraRotation);

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    // The point after the projective divide (for projection matrices).
    Vec3 project(Vec3 p) const;
    // The point's w before that divide: for a perspective view-projection, its depth in front of
    // the eye.
    float projectiveW(Vec3 p) const;
    const float* data() const { return m.data(); }
};

}  // namespace orbitra
