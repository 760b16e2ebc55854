#include <gtest/gtest.h>

#include <sstream>

#include "GameClasses.h"
#include "GameRules.h"
#include "automation/HeadlessOptions.h"
#include "data/TempAssetFolder.h"
#include "setup/GameDataLoader.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

// The whole scene after the first frame, then after five seconds of an endless run (which copies
// the track's prefabs), as the runner prints them.
std::string playedFrom(const HeadlessGame& game) {
    restoreProcessStartFields();
    TempAssetFolder dataFolder;
    std::istringstream in("frames 1\ndump\nset store.endless 1\ntap\nseconds 5\ndump\nobjects\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        runHeadless(parseHeadlessOptions({"--data-dir", dataFolder.root().string()}, {}), game, in, out, err);
    restoreProcessStartFields();
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
}

// A page loads the data a few milliseconds at a time; stopped at every chance, it gets the data
// loading in one go gives, and the game plays the same.
TEST(GameDataLoader, DataLoadedInPiecesPlaysAsDataLoadedInOneGo) {
    ClassRegistry classes;
    game::registerGameClasses(classes);
    GameDataLoader loader(ORBITRA_ASSETS_DIR, classes);
    std::ostringstream err;
    int pieces = 1;
    while (!loader.resume([] { return true; }, err)) {
        ++pieces;
    }
    const std::optional<GameData> pieced = loader.take();
    ASSERT_TRUE(pieced) << err.str();
    // A stop before each section of the scene and the prefabs, not only between the files.
    EXPECT_GT(pieces, 1000);

    const GameAssets& whole = gameAssets();
    EXPECT_EQ(pieced->assets.contentHash(), whole.assets.contentHash());
    EXPECT_EQ(playedFrom(headlessGame(classes, *pieced)),
              playedFrom({whole.classes, whole.assets, whole.config, game::kMainScene, gameRunMoving}));
}

// Over, the loader answers at once and gives the data once.
TEST(GameDataLoader, ALoadErrorIsWrittenOnceAndGivesNothing) {
    TempAssetFolder assets;
    std::filesystem::copy(ORBITRA_ASSETS_DIR, assets.root(), std::filesystem::copy_options::recursive);
    assets.write("prefabs/segments/zz.prefab", "[prefab]\n[object zz]\n[component SphereCollider]\nradius = -1\n");
    ClassRegistry classes;
    game::registerGameClasses(classes);
    GameDataLoader loader(assets.root(), classes);
    std::ostringstream err;
    while (!loader.resume([] { return true; }, err)) {
    }
    EXPECT_TRUE(loader.resume([] { return true; }, err));
    EXPECT_FALSE(loader.take());
    std::ostringstream whole;
    EXPECT_FALSE(loadGameData(assets.root(), classes, whole));
    EXPECT_EQ(err.str(), whole.str());
    EXPECT_EQ(err.str().rfind("prefabs/segments/zz.prefab:4: ", 0), 0u) << err.str();
}

}  // namespace
}  // namespace orbitra::test
