// The leaderboard holder: the first holder of a scene is the registered instance, a reload's new
// holder replaces it, and showing the leaderboard only asks whether the player is signed in: no
// service reports anything and nothing in the scene changes.

#include <gtest/gtest.h>

#include "services/ServiceHarness.h"
#include "social/LeaderBoardManager.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

using game::LeaderBoardManager;

class LeaderBoardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        restoreProcessStartFields();
        services.h.registerClasses<LeaderBoardManager>();
    }
    void TearDown() override { restoreProcessStartFields(); }

    LeaderBoardManager& addHolder(const char* name) {
        return services.h.world().createObject(name).addComponent<LeaderBoardManager>();
    }
    ServiceHarness services;
};

TEST_F(LeaderBoardManagerTest, TheFirstHolderIsRegisteredAndASecondIsNot) {
    LeaderBoardManager& first = addHolder("first");
    addHolder("second");
    services.engine().runFrame();
    EXPECT_EQ(LeaderBoardManager::instance.get(), &first);
}

TEST_F(LeaderBoardManagerTest, AHolderBuiltAfterTheRegisteredOneIsDestroyedTakesItsPlace) {
    LeaderBoardManager& first = addHolder("first");
    services.engine().runFrame();
    services.h.world().destroy(first.gameObject());
    services.engine().runFrame();
    EXPECT_EQ(LeaderBoardManager::instance.get(), nullptr);
    LeaderBoardManager& next = addHolder("next");
    services.engine().runFrame();
    EXPECT_EQ(LeaderBoardManager::instance.get(), &next);
}

TEST_F(LeaderBoardManagerTest, ShowingTheLeaderboardReportsNothingSignedInOrOut) {
    LeaderBoardManager& holder = addHolder("holder");
    services.engine().runFrame();
    for (const bool signedIn : {false, true}) {
        services.services().gameServices().setLocalUser({"ada", signedIn});
        services.trace.take();
        holder.ShowLeaderboard();
        services.engine().runFrame();
        EXPECT_EQ(services.trace.take(), Lines{}) << "signed in: " << signedIn;
        EXPECT_EQ(services.h.world().objects().size(), 1u);
    }
}

}  // namespace
}  // namespace orbitra::test
