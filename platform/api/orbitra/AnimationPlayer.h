#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/AnimationClip.h"
#include "orbitra/Component.h"
#include "orbitra/ObjectHandle.h"

namespace orbitra {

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
    void apply(float time);

    const AnimationClip* current_ = nullptr;
    std::vector<ObjectHandle> targets_;
    std::string lastClip_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool firstFrame_ = false;
};

}  // namespace orbitra
