/*
 * Gives shuttleMover a step of fixed length, whatever distance is left.
 */
#include "obstacles/toAndFro.h"

namespace orbitra::game {

Vec3 toAndFro::shuttleStep(Vec3 from, Vec3 to) const { return moveTowards(from, to, time); }

}  // namespace orbitra::game
