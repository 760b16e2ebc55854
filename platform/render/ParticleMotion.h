#pragma once

#include <cstdint>
#include <vector>

#include "math/Vec3.h"
#include "orbitra/Render.h"

namespace orbitra {

// One spark of a burst at a moment: where it is relative to the emitter, its size and its
// opacity (the burst colour's alpha already applied).
struct Particle {
    Vec3 offset;
    float size;
    float alpha;
};

// The sparks of a burst `age` seconds after it began: none before it began or once its lifetime
// is over. Each spark's direction and pace follow from the seed alone (the object's id), so the
// same burst at the same age always gives the same sparks and drawing changes nothing.
std::vector<Particle> burstParticles(const ParticleBurst& burst, uint32_t seed, float age);

}  // namespace orbitra
