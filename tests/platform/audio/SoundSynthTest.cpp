#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/SoundSynth.h"

namespace orbitra::test {
namespace {

SoundVoice voice(Waveform waveform, float frequency, float duration, float gain) {
    SoundVoice v;
    v.waveform = waveform;
    v.fromFrequency = frequency;
    v.toFrequency = frequency;
    v.duration = duration;
    v.gain = gain;
    return v;
}

int peakOf(const std::vector<int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// How often the signal crosses zero upwards in a stretch, per second: its pitch, for a sine.
double cyclesPerSecond(const std::vector<int16_t>& samples, std::size_t from, std::size_t to) {
    int rises = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    return rises * static_cast<double>(kSoundSampleRate) / static_cast<double>(to - from);
}

TEST(SoundSynthTest, LastsUntilItsLastVoiceEnds) {
    SoundVoice late = voice(Waveform::Sine, 440, 0.25f, 0.4f);
    late.delay = 0.1f;
    const SoundRecipe recipe{"r", {voice(Waveform::Sine, 660, 0.2f, 0.4f), late}};
    EXPECT_EQ(synthesizeSound(recipe).size(), 15435u);  // 0.35 s at 44100 a second
}

TEST(SoundSynthTest, ADelayedVoiceIsSilentUntilItsDelay) {
    SoundVoice late = voice(Waveform::Square, 440, 0.1f, 0.5f);
    late.delay = 0.05f;
    const std::vector<int16_t> samples = synthesizeSound({"r", {late}});
    ASSERT_EQ(samples.size(), 6615u);
    EXPECT_EQ(peakOf(samples, 0, 2205), 0);
    EXPECT_GT(peakOf(samples, 2205, 2400), 8000);
}

// Every waveform peaks at its gain and no higher; the square's smoothed steps must not overshoot.
struct WaveCase {
    Waveform waveform;
    float frequency;
};

class SoundWaveformTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(SoundWaveformTest, PeaksAtItsGainAndNoHigher) {
    SoundVoice v = voice(GetParam().waveform, GetParam().frequency, 0.2f, 0.5f);
    v.attack = 0.01f;
    v.release = 0.01f;
    const std::vector<int16_t> samples = synthesizeSound({"r", {v}});
    const int peak = peakOf(samples, 0, samples.size());
    EXPECT_LE(peak, 16384);
    EXPECT_GE(peak, 14000);
}

INSTANTIATE_TEST_SUITE_P(Waves, SoundWaveformTest,
                         ::testing::Values(WaveCase{Waveform::Sine, 440}, WaveCase{Waveform::Triangle, 440},
                                           WaveCase{Waveform::Square, 440}, WaveCase{Waveform::Square, 9000},
                                           WaveCase{Waveform::Noise, 8000}));

TEST(SoundSynthTest, VoicesWhoseGainsAddUpToOneNeverWrapAround) {
    const SoundRecipe recipe{"r", {voice(Waveform::Square, 220, 0.1f, 0.5f), voice(Waveform::Square, 220, 0.1f, 0.5f)}};
    const std::vector<int16_t> samples = synthesizeSound(recipe);
    const int peak = peakOf(samples, 0, samples.size());
    EXPECT_GE(peak, 32000);
    EXPECT_LE(peak, 32767);
}

TEST(SoundSynthTest, StartsAndEndsAtZero) {
    for (const Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Noise}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        const std::vector<int16_t> samples = synthesizeSound({"r", {voice(waveform, 3000, 0.05f, 1.0f)}});
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The default 2 ms attack and 5 ms release ramp: a sample away from either end is still quiet.
        EXPECT_LT(std::abs(samples[1]), 500);
        EXPECT_LT(std::abs(samples[samples.size() - 2]), 300);
    }
}

TEST(SoundSynthTest, ASweepMovesThePitchFromItsStartToItsEnd) {
    SoundVoice sweep = voice(Waveform::Sine, 400, 0.5f, 0.5f);
    sweep.toFrequency = 1600;
    const std::vector<int16_t> samples = synthesizeSound({"r", {sweep}});
    // 20 ms at each end, where the exponential sweep has moved less than 6 %.
    EXPECT_NEAR(cyclesPerSecond(samples, 0, 882), 400, 60);
    EXPECT_NEAR(cyclesPerSecond(samples, samples.size() - 882, samples.size()), 1600, 120);
    // Halfway through, an exponential sweep sits at the geometric middle.
    EXPECT_NEAR(cyclesPerSecond(samples, 10584, 11466), 800, 80);
}

TEST(SoundSynthTest, DecayFallsToOneOverEAfterItsTime) {
    SoundVoice ring = voice(Waveform::Square, 1000, 0.5f, 0.8f);
    ring.attack = 0.001f;
    ring.decay = 0.1f;
    const std::vector<int16_t> samples = synthesizeSound({"r", {ring}});
    const double early = peakOf(samples, 441, 882);    // 10..20 ms
    const double later = peakOf(samples, 4851, 5292);  // 110..120 ms
    EXPECT_NEAR(later / early, std::exp(-1.0), 0.03);
}

TEST(SoundSynthTest, TheSameRecipeGivesTheSameSamples) {
    const SoundVoice hiss = voice(Waveform::Noise, 6000, 0.1f, 0.3f);
    const SoundRecipe recipe{"r", {hiss, hiss}};
    const std::vector<int16_t> first = synthesizeSound(recipe);
    EXPECT_EQ(synthesizeSound(recipe), first);
    // Each voice has noise of its own: two alike are not one noise twice as loud.
    const std::vector<int16_t> single = synthesizeSound({"r", {recipe.voices[0]}});
    std::size_t same = 0;
    for (std::size_t i = 0; i < single.size(); ++i) {
        same += std::abs(first[i] - 2 * single[i]) <= 1 ? 1u : 0u;
    }
    EXPECT_LT(same, single.size() / 10);
}

}  // namespace
}  // namespace orbitra::test
