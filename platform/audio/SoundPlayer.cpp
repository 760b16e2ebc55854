#include "orbitra/Sound.h"

#include "engine/Engine.h"

namespace orbitra {

void SoundPlayer::playOneShot(std::string_view clip, float volumeScale) {
    gameObject().world().engine().audio().play(clip, volume * volumeScale);
}

}  // namespace orbitra
