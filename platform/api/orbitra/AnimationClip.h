#pragma once

#include <string>
#include <vector>

#include "math/Rgba.h"
#include "math/Vec3.h"

namespace orbitra {

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value;
};

// Keyframes for one object of the animated tree: local position, rotation (Euler degrees,
// interpolated as angles so a clip can turn more than half a circle), scale and colour.
struct AnimationTrack {
    std::string path;  // child names joined by '/', empty for the animated object itself
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Vec3>> rotation;
    std::vector<Keyframe<Vec3>> scale;
    std::vector<Keyframe<Rgba>> color;
};

// An immutable clip: named, of a fixed length, played once or looped.
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// Linear interpolation between the keys around `time`; the ends hold outside the keyed range.
Vec3 sample(const std::vector<Keyframe<Vec3>>& keys, float time);
Rgba sample(const std::vector<Keyframe<Rgba>>& keys, float time);

}  // namespace orbitra
