#pragma once

#include "obstacles/shuttleMover.h"

namespace orbitra::game {

// A shuttle between two markers that closes the fraction `time` of the distance left every frame
// (not scaled by frame time): fast off each marker, slowing toward the other.
class toAndFroLerp : public shuttleMover {
public:
    static constexpr const char* kTypeName = "toAndFroLerp";
    static void reflect(ClassBuilder<toAndFroLerp>& b) { reflectShared(b); }

protected:
    Vec3 shuttleStep(Vec3 from, Vec3 to) const override;
};

}  // namespace orbitra::game
