// The hit and its continue offer with the countdown, paid continues, declining, the
// game over, the cleared level and the interstitial rhythm.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "orbitra/Physics.h"
#include "orbitra/Random.h"
#include "orbitra/Render.h"
#include "player/powerUpManager.h"
#include "track/frameManager.h"

namespace orbitra::test {
namespace {

using game::frameManager;
using game::gameManager;

// Adds the run's usual opening and short readings of the meter, the holder and the ad log to the
// scene fixture. The store, the event log and the step helpers come from the base, so a test
// writes its stored values first, then boots, then plays.
class RunEndTest : public GameSceneTest {
protected:
    // Boots, starts the run and lets it move for a second before the hit.
    void runAndHit() {
        // Stored values must be set before this call, since the scene is built here. A test that
        // collects diamonds before the hit does these steps itself.
        boot();
        startRun();
        seconds(1);
        hit();
    }
    // Reads whether the component is enabled, not whether the meter's object is shown.
    bool meterOn() { return the<game::powerUpManager>().enabled; }
    float holderZ() { return object("holder").transform().position().z; }
    // Counts over the log as it stands, so clearing the log starts this count again too.
    long interstitials() { return events.count("ad preload show"); }
    void preloaded(bool ready) { services().preloadInterstitials().setPreloaded(ready); }
    void network(Reachability reachability) { services().network().setReachability(reachability); }
};

// --- the hit and the continue offer ----------------------------------------------------------

TEST_F(RunEndTest, AHitOpensTheContinueScreenWithBalancePriceAndCountdown) {
    settings.set("totalDiamonds", 5);
    // Both ASSERTs below need score counting and the meter to be on before the hit, otherwise
    // finding them off afterwards would prove nothing.
    settings.set("endless", 1);
    boot();
    startRun();
    ASSERT_TRUE(frameManager::canCount);
    ASSERT_TRUE(meterOn());
    hit();
    EXPECT_FALSE(frameManager::canCount);
    EXPECT_FALSE(meterOn());
    EXPECT_TRUE(active("otherCamera"));
    EXPECT_FALSE(active("screenTouch"));
    EXPECT_TRUE(active("continueScreen"));
    EXPECT_EQ(text("totalDiamondsContinueScreen"), "5");
    // The price is diamondNeeded at its starting value of 1. The 5 above it is the stored balance.
    EXPECT_EQ(text("diamondsText"), "1");
    EXPECT_EQ(text("countdown"), "10");
    // The hit itself writes nothing.
    EXPECT_TRUE(events.starting("store ").empty());
}

TEST_F(RunEndTest, TheCountdownStepsOnceASecondAndReloadsAtZeroWithoutBanking) {
    settings.set("totalDiamonds", 5);
    settings.set("highScore", 3);
    settings.set("endless", 1);
    boot();
    startRun();
    call("diamondManager");
    // One diamond and a score of 50 over a best of 3 would both be recorded if the player declined
    // in endless mode. That makes the unchanged 5 and 3 at the end proof that running out of time
    // banks nothing.
    frameManager::scorePointer = 50;
    hit();
    std::vector<std::string> shown = {text("countdown")};
    for (int second = 1; second <= 9; ++second) {
        // At 60 frames a second the text must hold for 59 frames and change on the 60th, which
        // catches a countdown that is a frame early as well as one that is late.
        frames(59);
        EXPECT_EQ(text("countdown"), shown.back()) << "a second has not passed yet";
        frames(1);
        shown.push_back(text("countdown"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    frames(59);
    EXPECT_EQ(text("countdown"), "1");
    // The one load so far is the boot. After 9 seconds in the loop and 59 more frames, 599 frames
    // have passed since the hit.
    EXPECT_EQ(engine().sceneLoads(), 1);
    frames(1);
    EXPECT_EQ(text("countdown"), "0");
    // Ten seconds after the screen opened the load is asked for; it happens as the next frame begins.
    frames(1);
    EXPECT_EQ(engine().sceneLoads(), 2);
    EXPECT_EQ(events.count("scene SampleScene"), 2);
    EXPECT_EQ(stored("totalDiamonds"), 5);
    EXPECT_EQ(stored("highScore"), 3);
    EXPECT_FALSE(active("gameOverScreen"));
    EXPECT_TRUE(events.starting("store ").empty());
}

TEST_F(RunEndTest, TheCountdownRunsOutInLevelModeTooWithoutBanking) {
    settings.set("totalDiamonds", 2);
    boot();
    startRun();
    call("diamondManager");
    call("diamondManager");
    hit();
    // Ten seconds bring the countdown to 0 and ask for the load, and one more frame carries it
    // out.
    seconds(10);
    frames(1);
    EXPECT_EQ(engine().sceneLoads(), 2);
    EXPECT_EQ(stored("totalDiamonds"), 2);
    // A run that times out is not a cleared level either, so the stored level stays where it was.
    EXPECT_EQ(stored("gameLevel"), 0);
}

// --- paid continues ----------------------------------------------------------------------------

TEST_F(RunEndTest, APaidContinueResumesTheRunThirtyUnitsBack) {
    settings.set("totalDiamonds", 10);
    settings.set("endless", 1);
    runAndHit();
    // Taken right after the hit, as the mark from which the 30 units back are measured. The ASSERT
    // below makes sure it still holds three seconds later.
    const float zHit = holderZ();
    seconds(3);
    ASSERT_EQ(holderZ(), zHit) << "the holder waits while the continue screen is up";
    // This 7 is read again at the end of the test to show that the countdown stopped where the
    // press found it.
    ASSERT_EQ(text("countdown"), "7");
    // Clears the sounds of the run and the hit, so the check below sees only those of the press.
    events.log.clear();
    press("continueForDiamond");
    EXPECT_EQ(stored("totalDiamonds"), 9);
    EXPECT_EQ(gameManager::diamondNeeded, 2);
    EXPECT_TRUE(frameManager::canCount);
    EXPECT_TRUE(meterOn());
    EXPECT_EQ(events.starting("sound "), (std::vector<std::string>{"sound click 0.5"}));
    EXPECT_FALSE(active("continueScreen"));
    EXPECT_TRUE(active("screenTouch"));
    EXPECT_TRUE(gameManager::gameStart);
    EXPECT_FALSE(active("otherCamera"));
    // The body is solid again and shows its other trail.
    EXPECT_FALSE(object("body0").getComponent<BoxCollider>()->isTrigger);
    EXPECT_TRUE(active("trailTwo"));
    // 30 units back, and moving again in the same frame.
    EXPECT_NEAR(holderZ(), zHit - 30.0f, 0.1f);
    // With the line above, this puts the holder strictly past the mark but by no more than 0.1.
    // For a hit at z 60 it stands above 30 and at most at 30.1, so the run moved in the frame of
    // the press.
    EXPECT_GT(holderZ(), zHit - 30.0f);
    // The countdown ended with the screen: no reload, whatever the time.
    seconds(12);
    // Twelve seconds are more than the seven that were left, so a countdown still running would
    // have loaded the scene by now.
    EXPECT_EQ(engine().sceneLoads(), 1);
    EXPECT_EQ(text("countdown"), "7");
}

// The price doubles with each paid continue: 20 - 1 = 19, 19 - 2 = 17, 17 - 4 = 13, with 8 due
// next. It is a static field that outlives the scene, so the load itself has to set it back to 1.
TEST_F(RunEndTest, PaidContinuesCostOneTwoFourThenOneAgainAfterAReload) {
    settings.set("totalDiamonds", 20);
    runAndHit();
    press("continueForDiamond");
    EXPECT_EQ(stored("totalDiamonds"), 19);
    seconds(1);
    hit();
    EXPECT_EQ(text("diamondsText"), "2");
    EXPECT_EQ(text("totalDiamondsContinueScreen"), "19");
    EXPECT_EQ(text("countdown"), "10");
    press("continueForDiamond");
    EXPECT_EQ(stored("totalDiamonds"), 17);
    seconds(1);
    hit();
    EXPECT_EQ(text("diamondsText"), "4");
    press("continueForDiamond");
    EXPECT_EQ(stored("totalDiamonds"), 13);
    EXPECT_EQ(gameManager::diamondNeeded, 8);
    // The call only asks for the load. The price is reset when the next frame performs it.
    call("loadMainScene");
    frames(1);
    EXPECT_EQ(gameManager::diamondNeeded, 1);
    startRun();
    hit();
    EXPECT_EQ(text("diamondsText"), "1");
}

// Diamonds stop at the largest balance and the price at the largest price, never wrapping negative.
TEST_F(RunEndTest, ABalanceAndAPriceNearTheLargestIntegerStopThere) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    settings.set("endless", 1);
    settings.set("totalDiamonds", kLargest - 1);
    boot();
    startRun();
    // Three diamonds on a balance one below the largest integer would pass it by two, so banking
    // has to stop at the limit.
    for (int i = 0; i < 3; ++i) {
        call("diamondManager");
    }
    hit();
    press("continueScreenNo");
    EXPECT_EQ(stored("totalDiamonds"), kLargest);
    // Banking also puts the new total into the run's own counter, so both fields show the limit.
    EXPECT_EQ(gm().diamonds, kLargest);

    // Boots a second time over the same store, so this run starts with the largest balance banked
    // above.
    runAndHit();
    // The price is 1073741824. Paying it from 2147483647 leaves 1073741823, which is kLargest / 2,
    // and doubling it would give 2147483648, one more than fits, so the price stops at kLargest.
    gameManager::diamondNeeded = kLargest / 2 + 1;
    press("continueForDiamond");
    EXPECT_EQ(stored("totalDiamonds"), kLargest / 2);
    EXPECT_EQ(gameManager::diamondNeeded, kLargest);
}

// The edge of the comparison: 1 diamond against a price of 1 pays and leaves 0.
TEST_F(RunEndTest, ABalanceEqualToThePriceIsEnoughAndLeavesNothing) {
    settings.set("totalDiamonds", 1);
    runAndHit();
    press("continueForDiamond");
    EXPECT_EQ(stored("totalDiamonds"), 0);
    EXPECT_FALSE(active("continueScreen"));
    EXPECT_TRUE(gameManager::gameStart);
}

TEST_F(RunEndTest, NotEnoughDiamondsShowsAMessageForTwoSecondsAndTheCountdownGoesOn) {
    settings.set("totalDiamonds", 1);
    runAndHit();
    // Spends the only diamond, so the second hit asks for 2 with a balance of 0 and the next press
    // must be refused.
    press("continueForDiamond");
    seconds(1);
    hit();
    ASSERT_EQ(text("diamondsText"), "2");
    seconds(2);
    ASSERT_EQ(text("countdown"), "8");
    // From here the log holds only what the refused press causes, which must be neither a store
    // write nor the click sound of a paid continue.
    events.log.clear();
    press("continueForDiamond");
    EXPECT_EQ(text("adsContinue"), "Not enough diamonds");
    EXPECT_TRUE(active("continueScreen"));
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_EQ(gameManager::diamondNeeded, 2);
    EXPECT_EQ(stored("totalDiamonds"), 0);
    EXPECT_EQ(text("totalDiamondsContinueScreen"), "0");
    EXPECT_TRUE(events.starting("store ").empty());
    EXPECT_TRUE(events.starting("sound ").empty());
    // The message lasts 120 frames: still there after 119, gone on the next. The countdown runs on
    // meanwhile, from 8 to 6.
    frames(119);
    EXPECT_EQ(text("adsContinue"), "Not enough diamonds");
    frames(1);
    EXPECT_EQ(text("adsContinue"), "");
    EXPECT_EQ(text("countdown"), "6");
    // The countdown still ends in a reload.
    seconds(6);
    // Six seconds take the countdown from 6 to 0, and the load comes with the frame after that.
    frames(1);
    EXPECT_EQ(engine().sceneLoads(), 2);
}

// Nothing is stored, so the balance is 0 and the first price of 1 is already too much. The
// message's two seconds must run on after the continue screen is gone, or the text would still be
// there when the screen next opens.
TEST_F(RunEndTest, TheMessageIsClearedEvenAfterTheScreenClosed) {
    runAndHit();
    press("continueForDiamond");
    ASSERT_EQ(text("adsContinue"), "Not enough diamonds");
    press("continueScreenNo");
    seconds(2);
    EXPECT_EQ(text("adsContinue"), "");
}

TEST_F(RunEndTest, AContinueYesWithoutPaymentLeavesThePriceAlone) {
    // The continue of a finished video goes straight to continueScreenYes.
    settings.set("totalDiamonds", 4);
    runAndHit();
    // Called directly, this resumes the run without the charge and the doubled price of
    // continueForDiamond. The balance of 4 could have paid, so its staying at 4 shows that nothing
    // was taken.
    call("continueScreenYes");
    EXPECT_EQ(gameManager::diamondNeeded, 1);
    EXPECT_EQ(stored("totalDiamonds"), 4);
    EXPECT_TRUE(gameManager::gameStart);
    EXPECT_FALSE(active("continueScreen"));
}

// --- declining: the game over ------------------------------------------------------------------

TEST_F(RunEndTest, DecliningInEndlessModeRecordsAHigherScoreAndBanksTheDiamonds) {
    settings.set("endless", 1);
    settings.set("highScore", 41);
    settings.set("totalDiamonds", 10);
    boot();
    startRun();
    for (int i = 0; i < 3; ++i) {
        call("diamondManager");
    }
    hit();
    // Set after the hit, because counting has stopped by then and the score stays at exactly 42,
    // one above the stored best.
    frameManager::scorePointer = 42;
    press("continueScreenNo");
    EXPECT_FALSE(active("continueScreen"));
    EXPECT_TRUE(active("gameOverScreen"));
    EXPECT_TRUE(active("highScoreObj"));
    EXPECT_EQ(text("GameOverHighScore"), "42");
    EXPECT_EQ(stored("highScore"), 42);
    // The 10 in store plus the run's 3. The run's counter then shows the total as well.
    EXPECT_EQ(stored("totalDiamonds"), 13);
    EXPECT_EQ(gm().diamonds, 13);
    // The countdown ended with the screen.
    seconds(11);
    // Eleven seconds cover the ten of the countdown and the frame of the load, so a countdown
    // still running would show here as a second load.
    EXPECT_EQ(engine().sceneLoads(), 1);
    EXPECT_EQ(text("countdown"), "10");
}

// Only a strictly higher score is written. The store value alone could not show this, since
// writing 42 over 42 looks the same, so the test reads the log.
TEST_F(RunEndTest, AScoreEqualToTheHighScoreIsNotRewritten) {
    settings.set("endless", 1);
    settings.set("highScore", 42);
    runAndHit();
    frameManager::scorePointer = 42;
    events.log.clear();
    press("continueScreenNo");
    EXPECT_EQ(text("GameOverHighScore"), "42");
    EXPECT_EQ(stored("highScore"), 42);
    // The balance is written even when the run collected nothing, hence the 0, while no highScore
    // line may appear.
    EXPECT_EQ(events.starting("store "), (std::vector<std::string>{"store totalDiamonds 0"}));
}

TEST_F(RunEndTest, ALowerScoreLeavesTheHighScore) {
    settings.set("endless", 1);
    settings.set("highScore", 50);
    runAndHit();
    frameManager::scorePointer = 42;
    press("continueScreenNo");
    // The screen shows the score of this run, not the best, which stays at 50 in the store.
    EXPECT_EQ(text("GameOverHighScore"), "42");
    EXPECT_EQ(stored("highScore"), 50);
}

TEST_F(RunEndTest, DecliningInLevelModeKeepsNothing) {
    settings.set("highScore", 9);
    settings.set("totalDiamonds", 10);
    boot();
    startRun();
    call("diamondManager");
    call("diamondManager");
    hit();
    // Far above the stored 9, so a high score recorded by mistake in level mode would show.
    frameManager::scorePointer = 30;
    events.log.clear();
    press("continueScreenNo");
    EXPECT_TRUE(active("gameOverScreen"));
    EXPECT_FALSE(active("highScoreObj"));
    EXPECT_EQ(text("GameOverHighScore"), "-");
    EXPECT_EQ(stored("highScore"), 9);
    EXPECT_EQ(stored("totalDiamonds"), 10);
    // Without banking the counter keeps the run's own 2 diamonds instead of taking on the total.
    EXPECT_EQ(gm().diamonds, 2);
    EXPECT_TRUE(events.starting("store ").empty());
}

TEST_F(RunEndTest, ALostRunWithAllLevelsClearedInLevelModeKeepsNothing) {
    // 60 is one past the last stored level, 59. The track is then drawn at random and the score
    // counts, as in endless mode, but with the endless setting off a lost run still banks nothing.
    settings.set("gameLevel", 60);
    settings.set("totalDiamonds", 10);
    boot();
    startRun();
    ASSERT_TRUE(frameManager::randomFrameBool);
    call("diamondManager");
    seconds(3);
    // Makes sure there was a score to record, so the missing high score below is not just a score
    // of 0.
    ASSERT_GT(frameManager::scorePointer, 0);
    hit();
    press("continueScreenNo");
    EXPECT_TRUE(active("gameOverScreen"));
    EXPECT_FALSE(active("highScoreObj"));
    EXPECT_EQ(stored("totalDiamonds"), 10);
    EXPECT_EQ(stored("highScore"), 0);
    // Reading a missing key gives 0 as well, so only this check tells a key that was never written
    // from a stored 0.
    EXPECT_FALSE(settings.contains("highScore"));
}

TEST_F(RunEndTest, TheRestartButtonReloadsTheScene) {
    runAndHit();
    press("continueScreenNo");
    press("loadMainScene");
    // The press only asks for the load, so the count moves on the next frame.
    EXPECT_EQ(engine().sceneLoads(), 1);
    frames(1);
    EXPECT_EQ(engine().sceneLoads(), 2);
    EXPECT_FALSE(active("gameOverScreen"));
    EXPECT_TRUE(active("playerSelectCanvas"));
}

// --- the cleared level -------------------------------------------------------------------------

TEST_F(RunEndTest, ClearingAtStoredLevel58ShowsTheLevelClearedScreen) {
    // The stored level counts from 0, so 58 is the 59th level. Clearing it stores 59, which still
    // leaves the last level to play.
    settings.set("gameLevel", 58);
    settings.set("totalDiamonds", 4);
    boot();
    preloaded(true);
    // The body reports the finish; the test scene has the segments of level 1 only, so
    // the diamonds of the run are counted straight away.
    call("diamondManager");
    call("diamondManager");
    call("levelClearedFn");
    EXPECT_EQ(stored("gameLevel"), 59);
    EXPECT_TRUE(gameManager::levelCleared);
    EXPECT_TRUE(active("levelClearScreen"));
    EXPECT_FALSE(active("allLevelCleared"));
    EXPECT_EQ(stored("totalDiamonds"), 6);
    // 4 stored and 2 from the run. The counter takes on the new total here as it does after an
    // endless game over.
    EXPECT_EQ(gm().diamonds, 6);
    EXPECT_EQ(interstitials(), 1);
    // The level advances first, the run is banked next, the interstitial comes last.
    EXPECT_LT(events.indexOf("store gameLevel 59"), events.indexOf("store totalDiamonds 6"));
    EXPECT_LT(events.indexOf("store totalDiamonds 6"), events.indexOf("ad preload show"));
}

TEST_F(RunEndTest, ClearingAtStoredLevel59ShowsTheAllLevelsClearedScreen) {
    // The last level. Clearing it stores 60, the number of levels, and that brings up the other
    // screen.
    settings.set("gameLevel", 59);
    boot();
    call("levelClearedFn");
    EXPECT_EQ(stored("gameLevel"), 60);
    EXPECT_TRUE(active("allLevelCleared"));
    EXPECT_FALSE(active("levelClearScreen"));
    // The next load shows the level mode's all-cleared texts.
    press("loadMainScene");
    frames(1);
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_EQ(worldText("hint"), "All Level Cleared");
}

TEST_F(RunEndTest, TheClearedLevelShowsAnInterstitialWithoutTheRhythmOrANetworkTest) {
    settings.set("gameLevel", 3);
    boot();
    preloaded(true);
    network(Reachability::None);
    // On a hit, either a counter of 1 or a missing network would hold the ad back. The cleared
    // level must show it despite both and leave the counter at 1.
    gameManager::showPhotoAd = 1;
    call("levelClearedFn");
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(gameManager::showPhotoAd, 1);
}

// --- colours across reloads ----------------------------------------------------------------------

TEST_F(RunEndTest, ALostRunReloadsWithTheSameColours) {
    boot(5);
    // The scheme is two table indices and the hurdle colour, all kept in static fields. They
    // outlive the scene, so a load after a lost run can use them again.
    const int32_t f = gameManager::alreadyDoneFog;
    const int32_t h = gameManager::alreadyDoneHurdel;
    const Rgba hurdle = gameManager::hC;
    startRun();
    hit();
    press("continueScreenNo");
    press("loadMainScene");
    frames(1);
    EXPECT_EQ(gameManager::alreadyDoneFog, f);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, h);
    EXPECT_EQ(gameManager::hC, hurdle);
    // The one fog index sets both the fog and the camera's background, so the two must agree after
    // the load.
    EXPECT_EQ(world().renderSettings().fogColor, fogTable()[static_cast<std::size_t>(f)]);
    EXPECT_EQ(world().mainCamera()->background, fogTable()[static_cast<std::size_t>(f)]);
    // The countdown's reload keeps them too.
    startRun();
    hit();
    seconds(10);
    frames(1);
    // The boot, the restart button and the countdown make three loads.
    ASSERT_EQ(engine().sceneLoads(), 3);
    EXPECT_EQ(gameManager::alreadyDoneFog, f);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, h);
}

TEST_F(RunEndTest, AClearedLevelReloadsWithANewDraw) {
    boot(11);
    // Level mode draws nothing else from the generator: the next scheme is its next two numbers.
    Random replica(11);
    // The boot has already drawn its fog and then its hurdle index, so the replica throws two
    // numbers away first. Order and ranges must match the game's, or a and b would be other
    // numbers.
    replica.range(0, static_cast<int32_t>(fogTable().size()));
    replica.range(0, static_cast<int32_t>(hurdleTable().size()));
    const int32_t a = replica.range(0, static_cast<int32_t>(fogTable().size()));
    const int32_t b = replica.range(0, static_cast<int32_t>(hurdleTable().size()));
    startRun();
    gameManager::gameStart = false;
    call("levelClearedFn");
    press("loadMainScene");
    frames(1);
    // The flag is static, so the load has to lower it, or the new run would begin as a cleared
    // one.
    EXPECT_FALSE(gameManager::levelCleared);
    EXPECT_EQ(gameManager::alreadyDoneFog, a);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, b);
    EXPECT_EQ(world().renderSettings().fogColor, fogTable()[static_cast<std::size_t>(a)]);
    EXPECT_EQ(object("anotherCamera").getComponent<Camera>()->background, fogTable()[static_cast<std::size_t>(a)]);
    EXPECT_EQ(gameManager::hC, hurdleTable()[static_cast<std::size_t>(b)]);
}

// --- the interstitial rhythm ---------------------------------------------------------------------

TEST_F(RunEndTest, OnlineHitsShowAnInterstitialAtTheFirstAndEveryThirdAfter) {
    boot();
    preloaded(true);
    startRun();
    std::vector<int32_t> counters;
    std::vector<long> shows;
    for (int i = 0; i < 7; ++i) {
        hit();
        counters.push_back(gameManager::showPhotoAd);
        shows.push_back(interstitials());
        // Resumes without payment, so seven hits in one run need no diamonds.
        call("continueScreenYes");
        seconds(1);
    }
    EXPECT_EQ(counters, (std::vector<int32_t>{2, 1, 0, 2, 1, 0, 2}));
    EXPECT_EQ(shows, (std::vector<long>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(RunEndTest, TheRhythmRunsOnAcrossReloads) {
    boot();
    preloaded(true);
    startRun();
    hit();
    EXPECT_EQ(gameManager::showPhotoAd, 2);
    seconds(10);
    frames(1);
    ASSERT_EQ(engine().sceneLoads(), 2);
    // An ad is made ready again, so the one missing after the second hit is held back by the
    // counter going from 2 to 1 and not by having nothing to show.
    preloaded(true);
    startRun();
    hit();
    EXPECT_EQ(gameManager::showPhotoAd, 1);
    EXPECT_EQ(interstitials(), 1);
}

// Reachability::None is the value that stops the rhythm. Mobile is tried here and LocalNetwork in
// the next test, and both count.
TEST_F(RunEndTest, MobileDataCountsAsOnline) {
    boot();
    preloaded(true);
    network(Reachability::Mobile);
    startRun();
    hit();
    EXPECT_EQ(gameManager::showPhotoAd, 2);
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(RunEndTest, HitsWithoutTheInternetNeitherShowNorCount) {
    boot();
    preloaded(true);
    network(Reachability::None);
    startRun();
    hit();
    // Online, a counter of 0 would have shown the ad and become 2, so staying at 0 proves that the
    // hit was not counted.
    EXPECT_EQ(gameManager::showPhotoAd, 0);
    EXPECT_EQ(interstitials(), 0);
    // Everything else as usual.
    EXPECT_TRUE(active("continueScreen"));
    EXPECT_EQ(text("countdown"), "10");
    call("continueScreenYes");
    seconds(1);
    // Set by hand to a value that an online hit would lower to 1, so the offline hit below is
    // tested on the counting step too and not only on the showing one.
    gameManager::showPhotoAd = 2;
    hit();
    EXPECT_EQ(gameManager::showPhotoAd, 2);
    EXPECT_EQ(interstitials(), 0);
    // Back online, the count goes on from where it stood.
    call("continueScreenYes");
    seconds(1);
    network(Reachability::LocalNetwork);
    hit();
    EXPECT_EQ(gameManager::showPhotoAd, 1);
    EXPECT_EQ(interstitials(), 0);
}

TEST_F(RunEndTest, WithNothingPreloadedTheRhythmStillCounts) {
    // The adaptor falls back into the controller's video flows; the count is the same.
    boot();
    startRun();
    hit();
    // The counter goes from 0 to 2 just as if the ad had been shown, so the next two hits are
    // skipped either way.
    EXPECT_EQ(gameManager::showPhotoAd, 2);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_TRUE(active("continueScreen"));
}

}  // namespace
}  // namespace orbitra::test
