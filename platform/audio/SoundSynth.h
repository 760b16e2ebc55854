#pragma once

#include <cstdint>
#include <vector>

#include "audio/SoundRecipe.h"

namespace orbitra {

constexpr int kSoundSampleRate = 44100;

// Renders a recipe as 16-bit mono samples at kSoundSampleRate: every voice mixed in at its
// delay, the whole as long as its last voice. The same recipe always gives the same samples
// (noise comes from a fixed seed), and a voice with an attack and a release starts and ends
// at zero, so a one-shot never clicks.
std::vector<int16_t> synthesizeSound(const SoundRecipe& recipe);

}  // namespace orbitra
