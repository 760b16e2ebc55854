#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/OneShotPool.h"

namespace orbitra {

class AssetLibrary;
class AudioSystem;

// Plays the one-shots the engine records, through OpenAL. Every sound recipe of the library is
// synthesised into a buffer at start; each shot then takes a source of a small pool and plays
// over whatever else is playing. Without a sound device (or when OpenAL fails while starting)
// it says so once and stays silent: every call does nothing.
class AlSoundDevice {
public:
    AlSoundDevice(const AssetLibrary& assets, std::ostream& err);
    ~AlSoundDevice();
    AlSoundDevice(const AlSoundDevice&) = delete;
    AlSoundDevice& operator=(const AlSoundDevice&) = delete;

    bool isSilent() const { return context_ == nullptr; }

    // Plays every shot of the frame just simulated at its volume, under the master volume. A clip
    // without a recipe is reported once per name and skipped.
    void play(const AudioSystem& audio);
    // Holds what is playing while the game is paused, and lets it go on after.
    void setPaused(bool paused);

private:
    void open(const AssetLibrary& assets);
    void addBuffers(const AssetLibrary& assets);
    void close();
    void playShot(ALuint buffer, float volume);
    const ALuint* bufferOf(std::string_view clip);

    std::ostream* err_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<ALuint> sources_;
    std::map<std::string, ALuint, std::less<>> buffers_;
    OneShotPool pool_;
    std::set<std::string, std::less<>> warned_;
    bool paused_ = false;
};

}  // namespace orbitra
