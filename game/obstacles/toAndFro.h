#pragma once

#include "obstacles/shuttleMover.h"

namespace orbitra::game {

// A shuttle between two markers at a constant `time` world units per frame (not scaled by frame time).
class toAndFro : public shuttleMover {
public:
    static constexpr const char* kTypeName = "toAndFro";
    static void reflect(ClassBuilder<toAndFro>& b) { reflectShared(b); }

protected:
    Vec3 shuttleStep(Vec3 from, Vec3 to) const override;
};

}  // namespace orbitra::game
