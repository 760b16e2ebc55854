/*
 * Loads a sound recipe by acting as the handler of a SectionReader: each [voice] header appends a
 * voice, and the keys after it write straight into that last entry. A voice can be judged only
 * when it is complete, so finishVoice() runs when the next [voice] begins and once more after the
 * file ends. By then the lexer has moved past the voice, which is why those checks report at the
 * remembered voiceLine_. gainSum_ grows across voices and is not reset, so one loader serves one
 * load.
 */
#include "data/SoundFileLoader.h"

#include <algorithm>

#include "data/KeyRule.h"
#include "data/MessageText.h"
#include "data/NumberText.h"
#include "data/SectionReader.h"

namespace orbitra {

namespace {

// Audible pitches the synthesiser renders cleanly at 44100 samples a second.
constexpr NumberRange kFrequencies{20.0f, 20000.0f};
// A one-shot effect is short; this bounds the samples a recipe can ask for.
constexpr NumberRange kSeconds{0.0f, 5.0f};
constexpr NumberRange kGain{0.0f, 1.0f};
// Gains written as decimals (0.3 + 0.3 + 0.4) may add up to a hair over 1 in floats.
constexpr float kGainSumLimit = 1.0f + 1e-5f;

// Maps each numeric key to its field and allowed range. 'wave' is absent because it is a word,
// which readWave() handles.
const KeyRule<SoundVoice> kVoiceKeys[] = {
    {"from", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.fromFrequency = *v.as<float>(); }, kFrequencies},
    {"to", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.toFrequency = *v.as<float>(); }, kFrequencies},
    {"delay", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.delay = *v.as<float>(); }, kSeconds},
    {"duration", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.duration = *v.as<float>(); }, kSeconds},
    {"attack", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.attack = *v.as<float>(); }, kSeconds},
    {"decay", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.decay = *v.as<float>(); }, kSeconds},
    {"release", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.release = *v.as<float>(); }, kSeconds},
    {"gain", ValueKind::Float, [](SoundVoice& s, const Value& v) { s.gain = *v.as<float>(); }, kGain},
};

// 'to' is not listed because finishVoice() derives it from 'from'; the other optional keys keep
// the values a new SoundVoice starts with.
constexpr std::string_view kRequiredKeys[] = {"wave", "from", "duration", "gain"};

bool parseWaveform(std::string_view word, Waveform& waveform) {
    constexpr std::pair<std::string_view, Waveform> kWaveforms[] = {{"sine", Waveform::Sine},
                                                                    {"square", Waveform::Square},
                                                                    {"triangle", Waveform::Triangle},
                                                                    {"noise", Waveform::Noise}};
    for (const auto& [name, value] : kWaveforms) {
        if (word == name) {
            waveform = value;
            return true;
        }
    }
    return false;
}

}  // namespace

// values_ keeps a pointer to lexer_, so lexer_ must stay declared before it. The keys here are
// read as floats and strings, which need no name lookup.
SoundFileLoader::SoundFileLoader(std::string file, std::string_view text)
    : lexer_(text, std::move(file)), values_(lexer_, ValueNames{}) {}

void SoundFileLoader::load(SoundRecipe& recipe) {
    recipe_ = &recipe;
    SectionReader(lexer_, "sound").read(*this);
    // The last voice has no header after it to close it; without this call its required keys,
    // timing and gain would go unchecked.
    finishVoice();
    if (recipe_->voices.empty()) {
        lexer_.failAt(headerLine_, "a sound needs a [voice]");
    }
}

void SoundFileLoader::section(const SectionHeader& header) {
    if (header.kind == "sound") {
        headerLine_ = header.line;
    } else if (header.kind == "voice") {
        // Must come before emplace_back() and the clear, since it examines voices.back() together
        // with voiceKeys_.
        finishVoice();
        recipe_->voices.emplace_back();
        voiceLine_ = header.line;
        voiceKeys_.clear();
        inVoice_ = true;
    } else {
        lexer_.fail(concat({"unknown section [", header.kind, "]; a sound holds [voice] sections"}));
    }
    header.expectBare(lexer_);
}

void SoundFileLoader::key(std::string_view key, int) {
    // True only for keys between [sound] and the first [voice]; it also keeps back() from being
    // called on an empty list.
    if (!inVoice_) {
        lexer_.fail(concat({"[sound] has no key '", key, "'; keys go in its [voice] sections"}));
    }
    SoundVoice& voice = recipe_->voices.back();
    if (key == "wave") {
        readWave(voice);
    } else {
        applyKey<SoundVoice>(kVoiceKeys, key, "voice", values_, lexer_, voice);
    }
    // kSeconds starts at 0, which suits delay, attack and release, so the two keys that must be
    // positive are checked here, while the lexer is still on the offending line.
    if ((key == "duration" && voice.duration == 0.0f) || (key == "decay" && voice.decay == 0.0f)) {
        lexer_.fail(concat({"'", key, "' must be more than 0"}));
    }
    voiceKeys_.push_back(key);
}

void SoundFileLoader::readWave(SoundVoice& voice) {
    const Value wave = values_.parse(FieldType{ValueKind::String}, "wave");
    const std::string& word = *wave.as<std::string>();
    if (!parseWaveform(word, voice.waveform)) {
        lexer_.fail("'wave' is one of \"sine\", \"square\", \"triangle\" and \"noise\", not \"" + word + "\"");
    }
}

void SoundFileLoader::finishVoice() {
    if (!inVoice_) {
        return;
    }
    const auto given = [this](std::string_view key) {
        return std::find(voiceKeys_.begin(), voiceKeys_.end(), key) != voiceKeys_.end();
    };
    // Comes first because the checks below compute with the duration and the gain.
    for (const std::string_view required : kRequiredKeys) {
        if (!given(required)) {
            lexer_.failAt(voiceLine_, concat({"a voice needs a '", required, "'"}));
        }
    }
    SoundVoice& voice = recipe_->voices.back();
    if (!given("to")) {
        voice.toFrequency = voice.fromFrequency;
    }
    // Delay and decay are not counted. With attack 0.1, release 0.4 and duration 0.3 the sum is
    // 0.5, so the voice is refused.
    if (voice.attack + voice.release > voice.duration) {
        lexer_.failAt(voiceLine_, "the attack and release take " + numberText(voice.attack + voice.release) +
                                      " s, more than the voice's " + numberText(voice.duration) + " s");
    }
    // Voices are summed regardless of their delays. Gains of 0.5, 0.4 and 0.2 reach 1.1 at the
    // third voice, and the error names that voice's line.
    gainSum_ += voice.gain;
    if (gainSum_ > kGainSumLimit) {
        lexer_.failAt(voiceLine_,
                      "the gains of the voices add up to " + numberText(gainSum_) + "; more than 1 could clip");
    }
    inVoice_ = false;
}

}  // namespace orbitra
