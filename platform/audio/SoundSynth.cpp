#include "audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orbitra {

namespace {

std::size_t samplesOf(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSoundSampleRate));
}

// A small fixed-seed generator: noise that is the same on every run and every platform.
class NoiseSource {
public:
    // Xorshift stays at zero once there, so a zero seed becomes 1.
    explicit NoiseSource(uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

    // A level within -1..1.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / static_cast<double>(UINT32_MAX) * 2.0 - 1.0;
    }

private:
    uint32_t state_;
};

// Smooths the step of a square wave over the sample either side of it (polyBLEP), which keeps
// the harmonics above the sampling limit from folding back as a harsh whine.
double stepCorrection(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Plays one voice: its phase in cycles, its pitch sweep, and for noise the two levels it glides between.
class VoiceOscillator {
public:
    VoiceOscillator(const SoundVoice& voice, uint32_t seed)
        : voice_(voice), noise_(seed), noiseFrom_(noise_.next()), noiseTo_(noise_.next()) {}

    // The wave's level at `seconds` into the voice; moves the phase on by one sample.
    double sample(double seconds) {
        const double step = frequencyAt(seconds) / kSoundSampleRate;
        const double level = levelAt(phase_, step);
        phase_ += step;
        if (phase_ >= 1.0) {
            phase_ -= std::floor(phase_);
            noiseFrom_ = noiseTo_;
            noiseTo_ = noise_.next();
        }
        return level;
    }

private:
    double frequencyAt(double seconds) const {
        const double from = static_cast<double>(voice_.fromFrequency);
        const double to = static_cast<double>(voice_.toFrequency);
        return from * std::pow(to / from, seconds / static_cast<double>(voice_.duration));
    }

    double levelAt(double phase, double step) const {
        switch (voice_.waveform) {
            case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
            case Waveform::Triangle:
                // Shifted a quarter cycle so it starts at zero, rising.
                return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
            case Waveform::Square:
                return (phase < 0.5 ? 1.0 : -1.0) + stepCorrection(phase, step) -
                       stepCorrection(std::fmod(phase + 0.5, 1.0), step);
            case Waveform::Noise: return noiseFrom_ + (noiseTo_ - noiseFrom_) * phase;
        }
        return 0.0;
    }

    const SoundVoice& voice_;
    NoiseSource noise_;
    double noiseFrom_;
    double noiseTo_;
    double phase_ = 0.0;
};

// The voice's level at sample `index` of its `length`: a linear rise over the attack, an
// exponential fall, and a linear fade to exactly zero on the last sample of the release.
double envelopeAt(const SoundVoice& voice, std::size_t index, std::size_t length) {
    const std::size_t attack = samplesOf(voice.attack);
    const std::size_t release = samplesOf(voice.release);
    const double seconds = static_cast<double>(index) / kSoundSampleRate;
    double level = 1.0;
    if (index < attack) {
        level = static_cast<double>(index) / static_cast<double>(attack);
    } else if (voice.decay > 0.0f) {
        level = std::exp(-(seconds - static_cast<double>(voice.attack)) / static_cast<double>(voice.decay));
    }
    if (release > 0 && index + release >= length) {
        level *= static_cast<double>(length - 1 - index) / static_cast<double>(release);
    }
    return level;
}

void mixVoice(const SoundVoice& voice, uint32_t seed, std::vector<double>& mix) {
    const std::size_t start = samplesOf(voice.delay);
    const std::size_t length = samplesOf(voice.duration);
    VoiceOscillator oscillator(voice, seed);
    for (std::size_t i = 0; i < length; ++i) {
        const double seconds = static_cast<double>(i) / kSoundSampleRate;
        mix[start + i] += static_cast<double>(voice.gain) * envelopeAt(voice, i, length) * oscillator.sample(seconds);
    }
}

int16_t toSample(double level) { return static_cast<int16_t>(std::lround(std::clamp(level, -1.0, 1.0) * INT16_MAX)); }

}  // namespace

std::vector<int16_t> synthesizeSound(const SoundRecipe& recipe) {
    std::size_t length = 0;
    for (const SoundVoice& voice : recipe.voices) {
        length = std::max(length, samplesOf(voice.delay) + samplesOf(voice.duration));
    }
    std::vector<double> mix(length, 0.0);
    uint32_t seed = 0x9E3779B9u;
    for (const SoundVoice& voice : recipe.voices) {
        mixVoice(voice, seed, mix);
        seed += 0x6D2B79F5u;
    }
    std::vector<int16_t> samples(length);
    std::transform(mix.begin(), mix.end(), samples.begin(), toSample);
    return samples;
}

}  // namespace orbitra
