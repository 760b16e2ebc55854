/*
 * Samples keyframe lists at a given time: the public overloads share one template, which finds the
 * keys on either side and blends them with the matching mix().
 */
#include <algorithm>

#include "orbitra/Animation.h"

namespace orbitra {

namespace {

Vec3 mix(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }
Rgba mix(Rgba a, Rgba b, float t) { return lerp(a, b, t); }
float mix(float a, float b, float t) { return a + (b - a) * t; }

template <class T>
T sampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) {
        return T{};
    }
    // Finds the first key later than `time` by binary search, so the keys must be sorted by time.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& key) { return t < key.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe<T>& before = *(next - 1);
    const float span = next->time - before.time;
    // With keys at 1 and 3, time 1.5 gives t = 0.25.
    const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
    return mix(before.value, next->value, t);
}

}  // namespace

Vec3 sample(const std::vector<Keyframe<Vec3>>& keys, float time) { return sampleKeys(keys, time); }

Rgba sample(const std::vector<Keyframe<Rgba>>& keys, float time) { return sampleKeys(keys, time); }

float sample(const std::vector<Keyframe<float>>& keys, float time) { return sampleKeys(keys, time); }

}  // namespace orbitra
