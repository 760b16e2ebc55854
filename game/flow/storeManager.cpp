// storeManager: the game's four sound effects, each played once at half volume on the sound
// player of its own object, overlapping whatever is playing.

#include "flow/storeManager.h"

namespace orbitra::game {

namespace {

constexpr float kEffectVolume = 0.5f;

}  // namespace

void storeManager::start() { source = Ref<SoundPlayer>(&gameObject().component<SoundPlayer>()); }

void storeManager::clickSound() { source->playOneShot(click, kEffectVolume); }

void storeManager::tapSound() { source->playOneShot(tap, kEffectVolume); }

void storeManager::CoinSound() { source->playOneShot(coin, kEffectVolume); }

void storeManager::clickSound2() { source->playOneShot(click2, kEffectVolume); }

}  // namespace orbitra::game
