/*
 * Gives shuttleMover a shrinking step: at 0.1, a gap of 10 becomes 9, then 8.1.
 */
#include "obstacles/toAndFroLerp.h"

namespace orbitra::game {

Vec3 toAndFroLerp::shuttleStep(Vec3 from, Vec3 to) const { return lerp(from, to, time); }

}  // namespace orbitra::game
