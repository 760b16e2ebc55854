#include <gtest/gtest.h>

#include "TrackFixture.h"

namespace orbitra::test {
namespace {

constexpr int kTemplates = 5;

// A scenery piece standing on its own in the scene, authored above the track and off its axis.
const char* const kLoosePiece = R"(
[object scenery]
position = (3, 2, 50)
[behaviour environment]
offset = (1.5, 7, -2)
diamond = prefab:gem
)";

class SceneryTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        writeSegments(folder, kTemplates);
        folder.write("prefabs/gem.prefab", "[prefab]\n[object gem]\n");
    }
    // Every segment template carries one scenery piece halfway along it.
    void putSceneryInEverySegment() {
        for (int i = 0; i < kTemplates; ++i) {
            const std::string name = "frame" + std::to_string(i);
            folder.write("prefabs/" + name + ".prefab", "[prefab]\n[object " + name + "]\n[object scenery parent=" +
                                                            name +
                                                            "]\nposition = (0, 0, 20)\n[behaviour environment]\n"
                                                            "diamond = prefab:gem\n");
        }
    }
    void holderAt(float z) {
        moveTo("holder", {0, 0, z});
        h.engine->runFrame();
    }
    std::size_t laid() { return segmentsLaid().size(); }
};

TEST_F(SceneryTest, APieceSettlesBelowTheTrackAndPutsItsDiamondAboveIt) {
    play(spawnerScene(kTemplates) + kLoosePiece);
    EXPECT_EQ(named("scenery").transform().position(), (Vec3{0, -10, 50}));
    EXPECT_EQ(named("gem").transform().position(), (Vec3{1.5f, 1.5f, 48}));
    EXPECT_EQ(named("gem").transform().rotation(), Quat::fromEuler(-90, 0, 0));
}

TEST_F(SceneryTest, APieceInASegmentCopyPutsItsDiamondAtItsOwnPlace) {
    putSceneryInEverySegment();
    play(spawnerScene(kTemplates));
    spawner().spawnFrame_Level();
    h.engine->runFrame();
    std::vector<Vec3> gems;
    for (GameObject* object : h.world().objects()) {
        if (object->name() == "gem") {
            gems.push_back(object->transform().position());
        }
    }
    EXPECT_EQ(gems, (std::vector<Vec3>{{0, 1.5f, 60}, {0, 1.5f, 100}, {0, 1.5f, 140}}));
}

TEST_F(SceneryTest, InAnEndlessRunAPieceFiresOnceTheHolderIsStrictlyBeyondIt) {
    play(spawnerScene(kTemplates) + kLoosePiece);
    spawner().spawnFrame_Endless();
    holderAt(49.9f);
    holderAt(50.0f);
    EXPECT_EQ(laid(), 3u);
    holderAt(50.01f);
    ASSERT_EQ(laid(), 4u);
    EXPECT_TRUE(segmentsLaid().back().ends_with("@160"));
    for (const float z : {50.02f, 80.0f, 20.0f, 60.0f}) {
        holderAt(z);
    }
    EXPECT_EQ(laid(), 4u);
}

TEST_F(SceneryTest, InLevelModeAPieceNeverFires) {
    play(spawnerScene(kTemplates) + kLoosePiece);
    holderAt(60);
    spawner().spawnFrame_Level();
    for (const float z : {70.0f, 120.0f, 200.0f}) {
        holderAt(z);
    }
    EXPECT_EQ(laid(), 4u);
    EXPECT_TRUE(segmentsLaid().back().starts_with("finish"));
}

TEST_F(SceneryTest, WithOnePiecePerSegmentTheEndlessTrackKeepsGrowingAhead) {
    putSceneryInEverySegment();
    play(spawnerScene(kTemplates));
    spawner().spawnFrame_Endless();
    for (float z = 0; z <= 1000; z += 0.5f) {
        holderAt(z);
        ASSERT_GE(static_cast<float>(spawner().framePointer) - z, 60.0f) << "at z " << z;
    }
    // Pieces at 60, 100, ..., 980 have been passed: one segment each beyond the first three.
    EXPECT_EQ(laid(), 3u + 24u);
    EXPECT_EQ(spawner().framePointer, 27 * 40);
}

}  // namespace
}  // namespace orbitra::test
