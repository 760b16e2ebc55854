// Off the Android device a share ends with a note on the share panel: where the picture was saved,
// or that it could not be saved. On the Android device the share sheet takes over and no note shows.

#include <gtest/gtest.h>

#include <string>

#include "orbitra/Ui.h"
#include "scene/World.h"
#include "services/FakeCapture.h"
#include "social/shareAndRate.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

const ServiceOptions kDesktop{.dataFolder = "/data/orbitra"};
const ServiceOptions kAndroid{.dataFolder = "/data/orbitra", .androidDevice = true};

class ShareSavedNoteTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    // Starts the game, presses share and runs past the second's wait, the capture and its half second.
    void share(GameSession& game) {
        game.engine().runFrames(2);
        game.engine().input().queueCall({"shareAndRate", "OnAndroidTextSharingClick"});
        game.engine().runFrames(100);
    }
    static GameObject& note(GameSession& game) { return *game.engine().world().findByName("savedNote"); }
    static std::string noteText(GameSession& game) { return note(game).component<TextLabel>().text; }
};

TEST_F(ShareSavedNoteTest, TheNoteTellsWhereThePictureWasSavedOrThatItWasNot) {
    const struct {
        bool captured;
        const char* note;
    } cases[] = {{true, "PICTURE SAVED TO\n/data/orbitra/glenmoss_highscore.png"},
                 {false, "THE PICTURE COULD NOT BE SAVED"}};
    for (const auto& c : cases) {
        GameSession game({}, {}, kDesktop);
        FakeCapture capture;
        capture.succeeds = c.captured;
        game.local().services().screenshots().setCapture(&capture);
        share(game);
        EXPECT_EQ(capture.files.size(), 1u);
        EXPECT_TRUE(note(game).activeSelf()) << c.note;
        EXPECT_EQ(noteText(game), c.note);
    }
}

TEST_F(ShareSavedNoteTest, TheNoteIsGoneBeforeTheNextCapture) {
    GameSession game({}, {}, kDesktop);
    FakeCapture capture;
    game.local().services().screenshots().setCapture(&capture);
    share(game);
    game.engine().input().queueFocus(true);
    game.engine().runFrames(2);
    game.engine().input().queueCall({"shareAndRate", "OnAndroidTextSharingClick"});
    game.engine().runFrames(1);
    EXPECT_FALSE(note(game).activeSelf());
}

// Off the device no share sheet takes the focus away: each share ends with its note, and every
// later press in the same scene shares again.
TEST_F(ShareSavedNoteTest, EveryShareOffTheDeviceCaptures) {
    GameSession game({}, {}, kDesktop);
    FakeCapture capture;
    game.local().services().screenshots().setCapture(&capture);
    for (int press = 1; press <= 3; ++press) {
        share(game);
        EXPECT_EQ(capture.files.size(), static_cast<std::size_t>(press));
        EXPECT_TRUE(note(game).activeSelf());
        EXPECT_FALSE(game.engine().world().findObjectOfType<game::shareAndRate>()->isProcessing);
    }
}

// A press while a share is still capturing is dropped: one picture, and the note of that share.
TEST_F(ShareSavedNoteTest, APressDuringTheCaptureIsDropped) {
    GameSession game({}, {}, kDesktop);
    FakeCapture capture;
    game.local().services().screenshots().setCapture(&capture);
    game.engine().runFrames(2);
    game.engine().input().queueCall({"shareAndRate", "OnAndroidTextSharingClick"});
    game.engine().runFrames(20);
    game.engine().input().queueCall({"shareAndRate", "OnAndroidTextSharingClick"});
    game.engine().runFrames(100);
    EXPECT_EQ(capture.files.size(), 1u);
    EXPECT_TRUE(note(game).activeSelf());
}

TEST_F(ShareSavedNoteTest, OnTheAndroidDeviceNoNoteShows) {
    GameSession game({}, {}, kAndroid);
    FakeCapture capture;
    game.local().services().screenshots().setCapture(&capture);
    share(game);
    EXPECT_EQ(capture.files.size(), 1u);
    EXPECT_FALSE(note(game).activeSelf());
}

}  // namespace
}  // namespace orbitra::test
