/*
 * Writes small `.sound` files to a temporary folder, loads the folder and checks the recipes that
 * come out. Each test must write its files before calling `load`, which reads the folder as it is
 * at that moment. The checks cover a full voice, the values used for keys left out, and lookup and
 * listing by name.
 */
#include <gtest/gtest.h>

#include "TempAssetFolder.h"
#include "data/AssetLoader.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra::test {
namespace {

constexpr const char* kChime = R"(# a chime: a plain note, then a hiss that sweeps down
[sound]

[voice]                 # only what a voice needs
wave = "square"
from = 987.77
duration = 0.1
gain = 0.25

[voice]
wave = "noise"
from = 8000
to = 2000
delay = 0.08
duration = 0.4
attack = 0.01
decay = 0.15
release = 0.05
gain = 0.75             # with the first, exactly 1
)";

class SoundFileLoaderTest : public ::testing::Test {
protected:
    AssetLibrary load() { return loadAssets(folder.root(), classes); }

    ClassRegistry classes;
    TempAssetFolder folder;
};

TEST_F(SoundFileLoaderTest, ARecipeLoadsWithEveryVoiceInOrder) {
    folder.write("sounds/chime.sound", kChime);
    const AssetLibrary library = load();
    const SoundRecipe* chime = library.sound("chime");
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(chime->name, "chime");
    // Stops the test here if a voice is missing, since the next line indexes the second one.
    ASSERT_EQ(chime->voices.size(), 2u);

    const SoundVoice& hiss = chime->voices[1];
    EXPECT_EQ(hiss.waveform, Waveform::Noise);
    // Exact comparison works because the file's decimal text and the literal must both give the
    // nearest float.
    EXPECT_EQ(hiss.fromFrequency, 8000.0f);
    EXPECT_EQ(hiss.toFrequency, 2000.0f);
    EXPECT_EQ(hiss.delay, 0.08f);
    EXPECT_EQ(hiss.duration, 0.4f);
    EXPECT_EQ(hiss.attack, 0.01f);
    EXPECT_EQ(hiss.decay, 0.15f);
    EXPECT_EQ(hiss.release, 0.05f);
    EXPECT_EQ(hiss.gain, 0.75f);
}

TEST_F(SoundFileLoaderTest, AVoiceWithoutItsOptionalKeysHoldsOnePitchFromTheStart) {
    folder.write("sounds/chime.sound", kChime);
    const AssetLibrary library = load();
    const SoundVoice& note = library.sound("chime")->voices[0];
    EXPECT_EQ(note.waveform, Waveform::Square);
    EXPECT_EQ(note.fromFrequency, 987.77f);
    // Without `to`, the end frequency follows `from`, so the pitch stays level.
    EXPECT_EQ(note.toFrequency, 987.77f);
    EXPECT_EQ(note.delay, 0.0f);
    EXPECT_EQ(note.decay, 0.0f);
    // Attack and release fall back to short times above zero, unlike delay and decay, which fall
    // back to zero.
    EXPECT_EQ(note.attack, 0.002f);
    EXPECT_EQ(note.release, 0.005f);
    EXPECT_EQ(note.gain, 0.25f);
}

TEST_F(SoundFileLoaderTest, TheLibraryListsEverySoundByName) {
    // Written in the opposite order to the names, so a list in order of writing would fail.
    folder.write("sounds/tick.sound", "[sound]\n[voice]\nwave = \"sine\"\nfrom = 2000\nduration = 0.02\ngain = 0.5\n");
    folder.write("sounds/chime.sound", kChime);
    const AssetLibrary library = load();
    const std::vector<const SoundRecipe*> sounds = library.sounds();
    ASSERT_EQ(sounds.size(), 2u);
    // Compares addresses: the list points at the same recipes that lookup by name returns.
    EXPECT_EQ(sounds[0], library.sound("chime"));
    EXPECT_EQ(sounds[1], library.sound("tick"));
    EXPECT_EQ(library.sound("tock"), nullptr);
}

}  // namespace
}  // namespace orbitra::test
