#include "render/ParticleMotion.h"

#include <cmath>

#include "math/Scalar.h"
#include "orbitra/Random.h"

namespace orbitra {

namespace {

// The slowest spark keeps this share of the burst's speed, so the burst is a cloud, not a shell.
constexpr float kSlowestPace = 0.55f;
// Sparks end at this share of their size as they fade.
constexpr float kEndSize = 0.35f;

// A direction spread evenly over the sphere.
Vec3 randomDirection(Random& random) {
    const float y = random.range(-1.0f, 1.0f);
    const float around = random.range(0.0f, 2.0f * kPi);
    const float flat = std::sqrt(std::fmax(0.0f, 1.0f - y * y));
    return {flat * std::sin(around), y, flat * std::cos(around)};
}

}  // namespace

std::vector<Particle> burstParticles(const ParticleBurst& burst, uint32_t seed, float age) {
    if (age < 0.0f || age >= burst.lifetime || burst.count <= 0) {
        return {};
    }
    const float life = age / burst.lifetime;
    // The speed falls evenly to rest at the end of the lifetime: distance is v t (1 - t / 2L).
    const float travel = age * (1.0f - 0.5f * life);
    const Vec3 fall{0.0f, -0.5f * burst.gravity * age * age, 0.0f};
    // Bright for most of the life, then quickly gone.
    const float fade = 1.0f - life * life;
    const float size = burst.size * (1.0f - (1.0f - kEndSize) * life);
    Random random(seed);
    std::vector<Particle> sparks;
    sparks.reserve(static_cast<std::size_t>(burst.count));
    for (int32_t i = 0; i < burst.count; ++i) {
        const Vec3 direction = randomDirection(random);
        const float pace = burst.speed * random.range(kSlowestPace, 1.0f);
        sparks.push_back({direction * (pace * travel) + fall, size, burst.color.a * fade});
    }
    return sparks;
}

}  // namespace orbitra
