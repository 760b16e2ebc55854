#pragma once

// One-shot sounds played from an object at a volume factor.

#include <string>
#include <string_view>

#include "orbitra/Component.h"

namespace orbitra {

// A scene object's sound source.
class SoundPlayer : public ComponentOf<SoundPlayer> {
public:
    static constexpr const char* kTypeName = "SoundPlayer";

    float volume = 1.0f;
    // A sound played once each time its object is shown (a hit's thud, a cleared level's chime);
    // empty for none.
    std::string playOnShow;

    // Plays the clip once at volume × volumeScale, overlapping what is already playing.
    void playOneShot(std::string_view clip, float volumeScale = 1.0f);
};

}  // namespace orbitra
