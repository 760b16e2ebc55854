/*
 * Checks the small services that hold a piece of application state: network reachability, the quit
 * request, what the run was started with, and the signed-in user. Tests set the state directly and
 * read it back, and the trace shows which changes were reported.
 */
#include <gtest/gtest.h>

#include "ServiceHarness.h"

namespace orbitra::test {
namespace {

TEST(Network, BothReachableStatesAreOnlineAndOnlyChangesAreReported) {
    ServiceHarness s;
    LocalNetwork& network = s.services().network();
    EXPECT_EQ(network.reachability(), Reachability::LocalNetwork);
    EXPECT_TRUE(network.online());
    const struct {
        Reachability state;
        bool online;
    } cases[] = {{Reachability::None, false}, {Reachability::Mobile, true}, {Reachability::LocalNetwork, true}};
    for (const auto& c : cases) {
        network.setReachability(c.state);
        // Setting the same state again must add no line to the trace, so the six calls in the loop
        // give three lines.
        network.setReachability(c.state);
        EXPECT_EQ(network.reachability(), c.state);
        EXPECT_EQ(network.online(), c.online) << reachabilityName(c.state);
    }
    // The network starts as LocalNetwork, so going to None is already a change, and so is the
    // return at the end.
    EXPECT_EQ(s.trace.take(), (Lines{"reachability none", "reachability mobile", "reachability local_network"}));
}

TEST(Application, AQuitRequestIsAFlagThatIsReported) {
    ServiceHarness s;
    LocalApplication& app = s.services().application();
    EXPECT_FALSE(app.quitRequested());
    app.requestQuit();
    EXPECT_TRUE(app.quitRequested());
    // The request neither stops the engine nor is cleared by a frame; it stays set for whoever
    // reads it.
    s.engine().runFrame();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(s.trace.take(), Lines{"quit"});
}

TEST(Application, TheAndroidDeviceAndTheDataFolderAreWhatTheRunStartedWith) {
    ServiceHarness desktop;
    EXPECT_FALSE(desktop.services().application().onAndroidDevice());
    EXPECT_TRUE(desktop.services().application().dataFolder().empty());

    ServiceHarness device({.dataFolder = "/data/orbitra", .androidDevice = true});
    EXPECT_TRUE(device.services().application().onAndroidDevice());
    EXPECT_EQ(device.services().application().dataFolder(), "/data/orbitra");
}

TEST(GameServices, NobodyIsSignedInUntilSetAndChangesAreReported) {
    ServiceHarness s;
    LocalGameServices& games = s.services().gameServices();
    EXPECT_FALSE(games.signedIn());
    EXPECT_EQ(games.localUser().name, "");
    games.setLocalUser({"ada", true});
    EXPECT_TRUE(games.signedIn());
    EXPECT_EQ(games.localUser().name, "ada");
    // Signing out keeps the name, so the report can say who left.
    games.setLocalUser({"ada", false});
    EXPECT_FALSE(games.signedIn());
    EXPECT_EQ(s.trace.take(), (Lines{"user ada signed in", "user ada signed out"}));
}

}  // namespace
}  // namespace orbitra::test
