#pragma once

#include <string>
#include <vector>

namespace orbitra {

enum class Waveform { Sine, Square, Triangle, Noise };

// One note of a sound effect: a waveform whose pitch sweeps from one frequency to another
// (exponentially, so it sounds even), shaped by a linear attack, an exponential decay and a
// linear release that brings it to zero at its end. Noise takes a new random level `frequency`
// times a second, so a lower frequency gives a duller hiss. Times are seconds.
struct SoundVoice {
    Waveform waveform = Waveform::Sine;
    float fromFrequency = 440.0f;
    float toFrequency = 440.0f;
    float delay = 0.0f;
    float duration = 0.1f;
    float attack = 0.002f;
    // The time the level takes to fall to 1/e after the attack; 0 keeps the level until the release.
    float decay = 0.0f;
    float release = 0.005f;
    // The voice's peak level, 0..1; the gains of a sound add up to at most 1, so it never clips.
    float gain = 0.5f;
};

// A one-shot sound effect made in code: its voices, mixed. The sound lasts until its last voice ends.
struct SoundRecipe {
    std::string name;
    std::vector<SoundVoice> voices;
};

}  // namespace orbitra
