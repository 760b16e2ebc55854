// The game's sound effects as its assets describe them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "audio/SoundSynth.h"
#include "support/GameAssets.h"

namespace orbitra::test {
namespace {

class EffectSoundsTest : public ::testing::Test {
protected:
    // The clip names the game's scene gives the sound effects' behaviour.
    static std::vector<std::string> effectClips() {
        std::vector<std::string> clips;
        for (const ObjectDesc& object : gameAssets().assets.scene("SampleScene")->content.objects) {
            for (const BehaviourDesc& behaviour : object.behaviours) {
                for (const FieldAssignment& field : behaviour.fields) {
                    // The value's type picks out the clip names: as<std::string>() gives null for
                    // a field that holds anything else, and such fields are skipped.
                    if (behaviour.cls->name == "storeManager" && field.value.as<std::string>() != nullptr) {
                        clips.push_back(*field.value.as<std::string>());
                    }
                }
            }
        }
        return clips;
    }

    // The lookup is dereferenced unchecked, so the name must belong to a sound in the assets.
    static std::vector<int16_t> samplesOf(const char* sound) {
        return synthesizeSound(*gameAssets().assets.sound(sound));
    }
};

// The power of one frequency in a stretch of samples (Goertzel).
double powerAt(const std::vector<int16_t>& samples, double seconds0, double seconds1, double frequency) {
    // Each step feeds the last two results back with this factor, which makes the sum grow when
    // the samples swing at the wanted frequency.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / kSoundSampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    const auto first = static_cast<std::size_t>(seconds0 * kSoundSampleRate);
    const auto last = static_cast<std::size_t>(seconds1 * kSoundSampleRate);
    // The stretch leaves out its last index, and at() throws if the sound is shorter than the
    // stretch asked for.
    for (std::size_t i = first; i < last; ++i) {
        const double current = samples.at(i) + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The result is not divided by the stretch's length, so compare only powers taken over the
    // same stretch.
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

TEST_F(EffectSoundsTest, EveryEffectTheGamePlaysHasARecipe) {
    const std::vector<std::string> clips = effectClips();
    // Without the count, a search that found no clips would let the loop below pass without
    // checking anything.
    EXPECT_EQ(clips.size(), 4u);
    for (const std::string& clip : clips) {
        EXPECT_NE(gameAssets().assets.sound(clip), nullptr) << clip;
    }
}

TEST_F(EffectSoundsTest, EveryEffectIsShortFullAndCleanAtBothEnds) {
    for (const SoundRecipe* recipe : gameAssets().assets.sounds()) {
        SCOPED_TRACE(recipe->name);
        const std::vector<int16_t> samples = synthesizeSound(*recipe);
        ASSERT_GT(samples.size(), 100u);
        // Fewer samples than the rate means shorter than one second.
        EXPECT_LT(samples.size(), static_cast<std::size_t>(kSoundSampleRate));
        int peak = 0;
        for (const int16_t sample : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(peak, 8000);
        // A sample cut off at the top of the 16-bit range would be 32767, so the peak must stay
        // below it.
        EXPECT_LT(peak, 32767);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The sound must also leave zero gently, as a jump is heard as a click: with a peak of
        // 10000, the second sample must stay under 500.
        EXPECT_LT(std::abs(samples[1]), peak / 20);
        EXPECT_LT(std::abs(samples[samples.size() - 2]), peak / 20);
    }
}

TEST_F(EffectSoundsTest, TheCoinChimesBFiveThenEAbove) {
    const std::vector<int16_t> coin = samplesOf("coin");
    constexpr double kB5 = 987.77;
    constexpr double kE6 = 1318.51;
    // A pitch belonging to neither note. Comparing with it shows that the power sits on the note
    // and is not spread across the range.
    constexpr double kBetween = 1150.0;
    // The first note alone, then the second after the first has faded.
    EXPECT_GT(powerAt(coin, 0.0, 0.075, kB5), 20 * powerAt(coin, 0.0, 0.075, kE6));
    EXPECT_GT(powerAt(coin, 0.0, 0.075, kB5), 20 * powerAt(coin, 0.0, 0.075, kBetween));
    // Twenty times the power is about 4.5 times the amplitude, or 13 dB.
    EXPECT_GT(powerAt(coin, 0.1, 0.3, kE6), 20 * powerAt(coin, 0.1, 0.3, kB5));
    EXPECT_GT(powerAt(coin, 0.1, 0.3, kE6), 20 * powerAt(coin, 0.1, 0.3, kBetween));
}

}  // namespace
}  // namespace orbitra::test
