// Replays of the real game: a run recorded frame by frame plays again to the same outcome, the
// file reads back as it was written and stays within its bound, and every file that is not a
// faithful replay for this game is refused with one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/Fnv1a.h"
#include "data/AssetHash.h"
#include "flow/watchReplay.h"
#include "replay/BotReplay.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "scene/World.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"
#include "support/RecordedRun.h"

namespace orbitra::test {
namespace {

using replay::Replay;
using replay::ReplayFile;

// The game keeps state in class-level fields that outlive an engine, so they are put back before
// each test and again after it.
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    static replay::ReplayMaker here() { return replay::ReplayMaker::here(gameAssets().assets); }
    // Reads as this build and these assets would, so a text made for another version or other
    // assets is refused here.
    static Replay read(const std::string& text) { return ReplayFile::read(text, here(), gameAssets().classes); }
    // Takes the replay by value because the player is given its own copy. Tests can pass the
    // shared run without changing it.
    static tools::RunOutcome play(Replay replay) {
        const GameAssets& game = gameAssets();
        return replay::ReplayPlayer(game.classes, game.assets, game.config, std::move(replay)).playToEnd();
    }
    // The endless run with continues, recorded once for every test.
    static const Replay& endlessRun() {
        // A function's static is made on the first call and then kept, so whichever test comes
        // first pays for the recording. It is const: a test that needs a changed run copies it
        // first.
        static const Replay run = [] {
            restoreProcessStartFields();
            return recordEndlessRun(20.0);
        }();
        return run;
    }
};

TEST_F(ReplayTest, ARecordedRunPlaysAgainToTheSameOutcome) {
    const Replay& run = endlessRun();
    EXPECT_GE(run.outcome.hits, 3) << "the run meets a paid continue and one by video";
    EXPECT_TRUE(run.outcome.endless);
    EXPECT_GT(run.outcome.score, 0) << run.outcome.json();
    using Kind = replay::ReplayInput::Kind;
    for (const Kind kind : {Kind::Tap, Kind::Press, Kind::Back, Kind::Hide, Kind::Show, Kind::Ad}) {
        EXPECT_TRUE(std::any_of(run.inputs.begin(), run.inputs.end(),
                                [kind](const replay::ReplayInput& input) { return input.kind == kind; }))
            << "every kind of input is in the run: " << static_cast<int>(kind);
    }
    // The class name is needed, since the variable being declared is already in scope here and
    // hides the function of the same name.
    const Replay read = ReplayTest::read(ReplayFile::write(run));
    EXPECT_EQ(read, run);
    // Plays what was read back from the text rather than the recording in memory, so the outcome
    // also shows that the text carries all the run needs.
    EXPECT_EQ(play(read), run.outcome);
}

TEST_F(ReplayTest, ARunAfterAnotherStartsWhereItsSceneStarted) {
    // Two runs in one session: the second starts mid-session, at a later frame, with the
    // generator, the colours and the interstitial rhythm as the first left them.
    RecordedRun session({{"totalDiamonds", 0}});
    Input& input = session.engine().input();
    // Each pass starts a run with a touch and takes it to its end. Only the first pass then goes
    // back to the main scene, so after the loop the session's replay is that of the second run.
    for (int runs = 0; runs < 2; ++runs) {
        session.frames(3);
        input.queueTouch();
        ASSERT_TRUE(session.declineTheNextContinue(100000));
        ASSERT_TRUE(session.runEnded());
        if (runs == 0) {
            input.queueCall({"gameManager", "loadMainScene"});
            session.frames(1);
        }
    }
    const Replay& second = *session.replay();
    // A start frame beyond 100 shows that the replay begins in mid-session, not at the engine's
    // first frames.
    EXPECT_GT(second.start.frame, 100u);
    EXPECT_EQ(play(read(ReplayFile::write(second))), second.outcome);
}

TEST_F(ReplayTest, TheLevelBotsClearingRunIsAReplay) {
    const GameAssets& game = gameAssets();
    std::ostringstream progress;
    tools::LevelBot bot(game.classes, game.assets, game.config, {.level = 1}, progress);
    const tools::LevelSolution solution = bot.solve();
    const Replay run = replay::recordBotRun(bot, solution);
    EXPECT_TRUE(run.outcome.cleared);
    EXPECT_GT(run.outcome.diamonds, 0) << "the diamonds the run picked up";
    const auto taps = std::count_if(run.inputs.begin(), run.inputs.end(), [](const replay::ReplayInput& input) {
        return input.kind == replay::ReplayInput::Kind::Tap;
    });
    // The solution does not list the tap that starts the run, but the replay must hold it: a
    // solution of 12 taps gives 13 tap inputs.
    EXPECT_EQ(static_cast<std::size_t>(taps), solution.taps.size() + 1) << "the first tap and the bot's";
    const std::string text = ReplayFile::write(run);
    EXPECT_LT(text.size(), 2048u) << "a level's run is a small file";
    EXPECT_EQ(play(read(text)), run.outcome);
}

TEST_F(ReplayTest, AFileThatWouldPassItsBoundIsNeitherWrittenNorRead) {
    Replay run = endlessRun();
    // Each added tap lies on the run's last frame, so it is neither out of order nor after the
    // end, and size is the only thing wrong. The loop stops at the first text longer than
    // kMaxBytes.
    while (ReplayFile::write(run).size() <= ReplayFile::kMaxBytes) {
        run.inputs.push_back({run.end, replay::ReplayInput::Kind::Tap, {}, false});
    }
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "big.replay";
    // A file left by an earlier run of the tests would make the check for its absence fail.
    std::filesystem::remove(file);
    EXPECT_FALSE(ReplayFile::save(file, run));
    EXPECT_FALSE(std::filesystem::exists(file));
    // write has no bound of its own and still returns the long text; it is save and read that
    // refuse it.
    EXPECT_THROW(read(ReplayFile::write(run)), replay::ReplayError);
}

TEST_F(ReplayTest, TheCompactFormIsTheFileItself) {
    const std::string text = ReplayFile::write(endlessRun());
    const std::string compact = ReplayFile::compact(text);
    // These are the 64 characters of the URL-safe base64 alphabet. The padding sign is not among
    // them, which is why the text with an equals sign below is refused.
    EXPECT_EQ(compact.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    EXPECT_EQ(ReplayFile::uncompact(compact), text);
    EXPECT_THROW(ReplayFile::uncompact("abc=def"), replay::ReplayError);
}

// The check is the last line, so the search runs from the end and an earlier "check " in the body
// would not cut it short.
std::string bodyOf(const std::string& text) { return text.substr(0, text.rfind("check ")); }
// The check is the hash of every byte before its line, so a changed body needs a new one to get
// past it.
std::string signedFile(const std::string& body) { return body + "check " + AssetHash::hex(fnv1a(body)) + "\n"; }

// The file's text with `from` replaced by `to`, signed again unless told otherwise, so each case is
// refused for its own reason and not for its check.
std::string edited(const std::string& text, const std::string& from, const std::string& to, bool resign = true) {
    // Only the first place where `from` occurs is changed. If it occurs nowhere, the failure is
    // noted and replace then throws for the position npos, so a case cannot go on with an unedited
    // file.
    std::string body = bodyOf(text);
    const std::size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    body.replace(at, from.size(), to);
    // Without signing again, the old check line is put back behind the changed body and no longer
    // fits it.
    return resign ? signedFile(body) : body + text.substr(text.rfind("check "));
}

TEST_F(ReplayTest, EveryUnfaithfulFileIsRefusedWithOneLine) {
    const Replay& run = endlessRun();
    const std::string text = ReplayFile::write(run);
    // The run's first input is taken to be a tap; if it were not, this line would not be found and
    // `edited` would report it. Cases use it as the place to insert lines behind.
    const std::string firstTap = "tap " + std::to_string(run.inputs.front().frame) + "\n";
    // Each case spoils one thing and names a part of the message it must give. Putting "9." behind
    // "game " turns a version such as 1.2 into 9.1.2, and a "back 1" behind the first tap goes
    // back to an earlier frame. Cutting the text in half also loses the check line.
    const struct {
        std::string name;
        std::string file;
        std::string says;
    } cases[] = {
        {"other assets", edited(text, "assets ", "assets 0"), "other assets"},
        {"another format version", edited(text, "orbitra-replay 1", "orbitra-replay 2"), "format version 2"},
        {"another game version", edited(text, "game ", "game 9."), "made by Orbitra 9."},
        {"cut short", text.substr(0, text.size() / 2), "cut short"},
        {"edited", edited(text, "diamonds 1000", "diamonds 9000", false), "edited or damaged"},
        {"an input after the end", signedFile(bodyOf(text) + "back " + std::to_string(run.end + 1) + "\n"),
         "after the run's end"},
        {"a frame out of order", edited(text, firstTap, firstTap + "back 1\n"), "out of order"},
        {"an unknown control", edited(text, "gameManager.continueForDiamond", "gameManager.nothing"),
         "no control's binding"},
        {"an unknown line", edited(text, firstTap, firstTap + "wave " + std::to_string(run.end) + "\n"),
         "no replay line"},
        {"an unknown field", edited(text, "field gameManager.alreadyDone", "field gameManager.nothing"),
         "no class-level field"},
        {"a key the store cannot hold", edited(text, "diamonds 1000\n", "diamonds 1000\nstore \x01 3\n"),
         "no settings key"},
        {"a named key twice", edited(text, "diamonds 1000\n", "diamonds 1000\nstore gameLevel 3\n"),
         "has a line of its own"},
        {"too large", text + std::string(ReplayFile::kMaxBytes, '#'), "more than a replay may be"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        try {
            read(refused.file);
            ADD_FAILURE() << "read";
        } catch (const replay::ReplayError& error) {
            const std::string message = error.what();
            // Looking for the case's own words shows that the file was refused for the intended
            // reason and not by some other rule that happened to come first.
            EXPECT_NE(message.find(refused.says), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST_F(ReplayTest, ARunThatGoesAnotherWayIsRefusedNotShown) {
    Replay run = endlessRun();
    run.start.store["totalDiamonds"] = 0;  // the paid continues now fail
    EXPECT_THROW(play(run), replay::ReplayError);
    // Here the start and the inputs stay as recorded and only the expected outcome is off by one
    // diamond, so the run itself plays as before and the difference shows in comparing outcomes.
    Replay another = endlessRun();
    another.outcome.diamonds += 1;
    try {
        play(another);
        ADD_FAILURE() << "played";
    } catch (const replay::ReplayError& error) {
        EXPECT_NE(std::string(error.what()).find("went another way"), std::string::npos) << error.what();
    }
}

TEST_F(ReplayTest, WatchOnAResultCardAsksForTheRunAndChangesNothingElse) {
    RecordedRun session;
    Input& input = session.engine().input();
    session.frames(3);
    input.queueTouch();
    ASSERT_TRUE(session.declineTheNextContinue(100000));
    ASSERT_TRUE(session.runEnded());
    const GameObject* watch = session.engine().world().findByName("gameOverWatchBtn");
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->activeInHierarchy());
    // The flag is static and outlives the session. It is cleared before the press, so that only
    // the press can set it, and again afterwards, so that no later test finds it set.
    game::watchReplay::asked = false;
    input.queueButton(*watch->getComponent<Button>());
    session.frames(1);
    EXPECT_TRUE(game::watchReplay::asked);
    game::watchReplay::asked = false;
    EXPECT_TRUE(session.engine().world().findByName("gameOverScreen")->activeInHierarchy());
    // The one load is the session's own first, so the press has not loaded the scene again.
    EXPECT_EQ(session.engine().sceneLoads(), 1);
}

}  // namespace
}  // namespace orbitra::test
