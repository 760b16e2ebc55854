#pragma once

// Animation clips (keyframes of position, rotation, scale and colour) and the player that plays them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "math/Rgba.h"
#include "math/Vec3.h"
#include "orbitra/Component.h"
#include "orbitra/ObjectHandle.h"

namespace orbitra {

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value;
};

// Keyframes for one object of the animated tree: local position, rotation (Euler degrees,
// interpolated as angles so a clip can turn more than half a circle), scale, colour and an
// image's fill amount (a meter that drains or fills over the clip).
struct AnimationTrack {
    std::string path;  // child names joined by '/', empty for the animated object itself
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Vec3>> rotation;
    std::vector<Keyframe<Vec3>> scale;
    std::vector<Keyframe<Rgba>> color;
    std::vector<Keyframe<float>> fill;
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
float sample(const std::vector<Keyframe<float>>& keys, float time);

// Plays one clip at a time on its object and the object's children. Playing a clip restarts it.
class AnimationPlayer : public ComponentOf<AnimationPlayer> {
public:
    static constexpr const char* kTypeName = "AnimationPlayer";

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    ComponentKind kind() const override { return ComponentKind::AnimationPlayer; }

    // Throws EngineError for a clip this player does not hold.
    void play(std::string_view clipName);
    bool hasClip(std::string_view clipName) const;
    bool isPlaying() const { return current_ != nullptr && playing_; }
    // The clip last played, empty before the first.
    const std::string& lastClip() const { return lastClip_; }
    float clipTime() const { return time_; }

    // Called by the engine once a frame, after the frame steps.
    void advance(float deltaTime);

private:
    friend class World;
    void apply(float time);

    const AnimationClip* current_ = nullptr;
    std::vector<ObjectHandle> targets_;
    std::string lastClip_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool firstFrame_ = false;
    // The order the world made it in, and whether it is on the world's list of players with a clip
    // playing.
    uint64_t serial_ = 0;
    bool listed_ = false;
};

}  // namespace orbitra
