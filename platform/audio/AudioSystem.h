#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitra {

class EngineListener;

// One-shot sounds and the master volume. The engine only records them; a front end with a sound
// device plays what each frame asked for.
class AudioSystem {
public:
    struct Shot {
        std::string clip;
        float volume;
    };

    explicit AudioSystem(EngineListener*& listener) : listener_(&listener) {}

    // Plays a clip once at a volume factor, over whatever is playing.
    void play(std::string_view clip, float volume);
    float masterVolume() const { return masterVolume_; }
    // Clamped to 0..1.
    void setMasterVolume(float volume);

    // The shots asked for since the last frame began.
    const std::vector<Shot>& shotsThisFrame() const { return shots_; }
    void beginFrame() { shots_.clear(); }

private:
    EngineListener** listener_;
    std::vector<Shot> shots_;
    float masterVolume_ = 1.0f;
};

}  // namespace orbitra
