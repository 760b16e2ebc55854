/*
 * Plays recorded one-shots through OpenAL. Construction opens the device, context, sources and
 * sound buffers in that order; play() then looks up each shot's buffer by clip name and starts it
 * on a source chosen by the pool. A StartFailure at any step leads to close(), which leaves
 * context_ null, and that null is what play() and setPaused() test before they touch OpenAL.
 */
#include "al/AlSoundDevice.h"

#include <algorithm>
#include <stdexcept>

#include "al/QuietStandardError.h"
#include "audio/AudioSystem.h"
#include "audio/SoundSynth.h"
#include "data/AssetLibrary.h"

namespace orbitra {

namespace {

// Enough for a burst of overlapping effects; more would only pile up noise.
constexpr std::size_t kSources = 16;

// What went wrong while starting; the constructor turns it into its one line of output.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// alGetError() also clears the flag it returns, so a check covers every call made since the
// previous read.
void expectNoAlError(const char* step) {
    if (alGetError() != AL_NO_ERROR) {
        throw StartFailure(step);
    }
}

}  // namespace

AlSoundDevice::AlSoundDevice(const AssetLibrary& assets, std::ostream& err) : err_(&err), pool_(kSources) {
    try {
        open(assets);
    } catch (const StartFailure& failure) {
        // open() may have stopped at any step, so close() releases only what was reached.
        close();
        *err_ << "orbitra: no sound device (" << failure.what() << "); playing silent\n";
    }
}

AlSoundDevice::~AlSoundDevice() { close(); }

void AlSoundDevice::open(const AssetLibrary& assets) {
    {
        // The inner block ends the redirection right after the open, so the constructor's message
        // still reaches a stream tied to standard error.
        const QuietStandardError quiet;
        device_ = alcOpenDevice(nullptr);
    }
    if (device_ == nullptr) {
        throw StartFailure("none could be opened");
    }
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) {
        throw StartFailure("no context");
    }
    // Drops any older error, which the check after alGenSources would otherwise blame on the
    // sources.
    alGetError();
    std::vector<ALuint> sources(kSources);
    alGenSources(static_cast<ALsizei>(kSources), sources.data());
    expectNoAlError("no sources");
    // Stored only after the check, so close() never deletes names that were not generated.
    sources_ = std::move(sources);
    for (const ALuint source : sources_) {
        // Effects play at the listener, unpanned.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    addBuffers(assets);
}

void AlSoundDevice::addBuffers(const AssetLibrary& assets) {
    for (const SoundRecipe* recipe : assets.sounds()) {
        const std::vector<int16_t> samples = synthesizeSound(*recipe);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        expectNoAlError("no buffers");
        // Recorded before the upload, so close() also frees a buffer whose data is refused.
        buffers_.emplace(recipe->name, buffer);
        // The size is in bytes: 1000 samples give 2000. OpenAL copies the data, so samples may go
        // out of scope afterwards.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                     kSoundSampleRate);
        expectNoAlError("a sound buffer was refused");
    }
}

// Sources go before buffers because OpenAL refuses to delete a buffer still attached to a source,
// and both need the context. Emptied lists and null pointers make a second call harmless, as when
// the destructor follows a failed start.
void AlSoundDevice::close() {
    if (!sources_.empty()) {
        alSourceStopv(static_cast<ALsizei>(sources_.size()), sources_.data());
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        sources_.clear();
    }
    for (const auto& [name, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    buffers_.clear();
    if (context_ != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

void AlSoundDevice::setPaused(bool paused) {
    if (isSilent() || paused == paused_) {
        return;
    }
    paused_ = paused;
    // Only paused sources are resumed; calling play on a stopped one would start its finished
    // sound again.
    for (const ALuint source : sources_) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) {
            alSourcePause(source);
        } else if (!paused && state == AL_PAUSED) {
            alSourcePlay(source);
        }
    }
}

void AlSoundDevice::play(const AudioSystem& audio) {
    if (isSilent()) {
        return;
    }
    alListenerf(AL_GAIN, audio.masterVolume());
    for (const AudioSystem::Shot& shot : audio.shotsThisFrame()) {
        if (const ALuint* buffer = bufferOf(shot.clip)) {
            playShot(*buffer, shot.volume);
        }
    }
}

const ALuint* AlSoundDevice::bufferOf(std::string_view clip) {
    const auto it = buffers_.find(clip);
    if (it != buffers_.end()) {
        return &it->second;
    }
    // insert() reports true only for a name not yet in the set, which limits the message to once
    // per name.
    if (warned_.insert(std::string(clip)).second) {
        *err_ << "orbitra: no sound '" << clip << "'; it is skipped\n";
    }
    return nullptr;
}

void AlSoundDevice::playShot(ALuint buffer, float volume) {
    const std::size_t slot = pool_.take([this](std::size_t i) {
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    });
    const ALuint source = sources_[slot];
    // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // OpenAL does not accept a negative gain, so -0.5 becomes 0.
    alSourcef(source, AL_GAIN, std::max(volume, 0.0f));
    alSourcePlay(source);
}

}  // namespace orbitra
