/*
 * Passes a clip on at volume times scale: 0.5 by 0.5 plays 0.25.
 */
#include "engine/Engine.h"
#include "orbitra/Sound.h"

namespace orbitra {

void SoundPlayer::playOneShot(std::string_view clip, float volumeScale) {
    gameObject().world().engine().audio().play(clip, volume * volumeScale);
}

}  // namespace orbitra
