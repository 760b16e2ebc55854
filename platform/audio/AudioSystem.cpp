/*
 * Collects requested shots until the next frame begins, and tells the listener of each shot and of
 * the clamped master volume.
 */
#include "audio/AudioSystem.h"

#include "engine/EngineListener.h"
#include "math/Scalar.h"

namespace orbitra {

void AudioSystem::play(std::string_view clip, float volume) {
    shots_.push_back({std::string(clip), volume});
    (*listener_)->soundPlayed(clip, volume);
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = clamp01(volume);
    (*listener_)->volumeChanged(masterVolume_);
}

}  // namespace orbitra
