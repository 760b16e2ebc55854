#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundRecipe.h"
#include "data/Lexer.h"
#include "data/SectionHandler.h"
#include "data/ValueParser.h"

namespace orbitra {

// Reads one .sound file: a bare [sound] header, then one [voice] section per note with its
// waveform, frequencies, timing and gain. A voice needs its wave, from, duration and gain; its
// attack and release fit in its duration, and the gains of all voices add up to at most 1.
class SoundFileLoader final : private SectionHandler {
public:
    SoundFileLoader(std::string file, std::string_view text);

    // Fills a recipe whose name is set already.
    void load(SoundRecipe& recipe);

private:
    void section(const SectionHeader& header) override;
    void key(std::string_view key, int line) override;
    void readWave(SoundVoice& voice);
    // Checks the voice that is open, if any, once all its keys are read.
    void finishVoice();

    Lexer lexer_;
    ValueParser values_;
    SoundRecipe* recipe_ = nullptr;
    int headerLine_ = 1;
    int voiceLine_ = 0;
    bool inVoice_ = false;
    std::vector<std::string_view> voiceKeys_;
    float gainSum_ = 0.0f;
};

}  // namespace orbitra
