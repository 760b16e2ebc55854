#pragma once

namespace orbitra {

// Delays are single-precision seconds while engine time is frames / fps in double precision, so a
// delay of exactly n frames can land a hair after the frame it names. Anything due within this
// tolerance counts as due, far below one frame at any supported rate.
inline constexpr double kTimeTolerance = 1e-5;

inline bool isDue(double due, double now) { return due <= now + kTimeTolerance; }

}  // namespace orbitra
