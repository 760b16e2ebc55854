/*
 * Plays the effectFade scene and checks colours by counting frames, since a fade is a fixed number
 * of frames and not a length of time. Each test lets the scene make its pieces and then calls
 * reach, which moves a body to a piece and runs one frame. That frame is already the first of the
 * fade, so the later counts start from one. The hurdle colour is shared static state and must be
 * set before play.
 */
#include <gtest/gtest.h>

#include <string>

#include "EffectFixture.h"

namespace orbitra::test {
namespace {

constexpr Rgba kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Rgba kSchemeHurdle{0.9f, 0.2f, 0.3f, 1};
constexpr Rgba kBlue{0, 0, 1, 1};
constexpr Rgba kHalfYellow{1, 1, 0, 0.5f};
// A fade's frames, counted from the frame the player arrives in.
constexpr int kFadeFrames = 25;

struct Fade {
    std::string piece;
    Rgba atCreation;
    Rgba from;
    Rgba to;
};

class EffectFadeTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // Set before any test calls play, because a piece takes this colour when it is made and
        // ignores later changes.
        gameManager::hC = kSchemeHurdle;
    }

    const Fade toHurdle{"fadeToHurdle", Rgba::white(), Rgba::white(), kSchemeHurdle};
    const Fade toWhite{"fadeToWhite", kSchemeHurdle, kSchemeHurdle, Rgba::white()};
    // Expects the same as toWhite: with both flags set, the fade to white wins.
    const Fade bothFlags{"fadeBoth", kSchemeHurdle, kSchemeHurdle, Rgba::white()};
    // Grey until touched, then the fade starts from blue, so the first frame jumps instead of
    // blending out of grey.
    const Fade ownColours{"fadeOwn", kGrey, kBlue, kHalfYellow};
};

TEST_F(EffectFadeTest, EachWayFadesForTwentyFiveFramesWhateverTheFrameRate) {
    for (const int fps : {60, 30}) {
        for (const Fade& fade : {toHurdle, toWhite, bothFlags, ownColours}) {
            SCOPED_TRACE(fade.piece + " at " + std::to_string(fps) + " fps");
            play("effectFade", EngineConfig{.fps = fps});
            frames(10);
            EXPECT_EQ(colourOf(fade.piece), fade.atCreation);
            reach(fade.piece);
            // One frame of 25 is a step of 1 / 25 = 0.04.
            EXPECT_EQ(colourOf(fade.piece), lerp(fade.from, fade.to, 0.04f));
            // 1 frame in reach and 23 here make 24, one short of the end.
            frames(kFadeFrames - 2);
            EXPECT_NE(colourOf(fade.piece), fade.to);
            frames(1);
            EXPECT_EQ(colourOf(fade.piece), fade.to);
            frames(30);
            EXPECT_EQ(colourOf(fade.piece), fade.to);
        }
    }
}

TEST_F(EffectFadeTest, OnlyTheFadingPiecesOwnMaterialChanges) {
    play("effectFade");
    reach("fadeOwn");
    frames(kFadeFrames);
    EXPECT_EQ(assets.material("effectGrey")->color, kGrey);
    EXPECT_EQ(colourOf("fadeToHurdle"), Rgba::white());
}

TEST_F(EffectFadeTest, TheHurdleColourIsTheOneOfTheMomentThePieceWasMade) {
    play("effectFade");
    gameManager::hC = Rgba::black();
    reach("fadeToHurdle");
    frames(kFadeFrames);
    EXPECT_EQ(colourOf("fadeToHurdle"), kSchemeHurdle);
}

TEST_F(EffectFadeTest, ALaterArrivalNeitherRestartsNorStretchesTheFade) {
    play("effectFade");
    reach("fadeOwn");
    frames(10);
    leave();
    reach("fadeOwn");  // the 13th frame of the fade
    // 1 + 10 + 1 + 1 = 13 frames have run, and 11 more make 24, so the next one must finish the
    // fade.
    frames(kFadeFrames - 14);
    EXPECT_NE(colourOf("fadeOwn"), kHalfYellow);
    frames(1);
    EXPECT_EQ(colourOf("fadeOwn"), kHalfYellow);
}

TEST_F(EffectFadeTest, AnotherObjectDoesNotStartTheFade) {
    play("effectFade");
    reach("fadeOwn", "stranger");
    frames(kFadeFrames);
    EXPECT_EQ(colourOf("fadeOwn"), kGrey);
}

}  // namespace
}  // namespace orbitra::test
