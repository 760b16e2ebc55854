#include <gtest/gtest.h>

#include "TrackFixture.h"

namespace orbitra::test {
namespace {

constexpr int kTemplates = 5;

class SceneryTest : public TrackFixture {
protected:
    // The play view over bare segments, with a scenery piece standing on its own above the track
    // and off its axis; the piece's creation step runs in the frame run here.
    void playWithLoosePiece() {
        play("Track");
        useTemplates("frame", kTemplates);
        instantiate("looseScenery", {3, 2, 50});
        frames(1);
    }
    // The play view over segments that each carry one scenery piece halfway along.
    void playWithSceneryInEverySegment() {
        play("Track");
        useTemplates("frameWithScenery", kTemplates);
    }
    void holderAt(float z) {
        moveTo("holder", {0, 0, z});
        frames(1);
    }
    std::size_t laid() { return segmentsLaid().size(); }
};

TEST_F(SceneryTest, APieceSettlesBelowTheTrackAndPutsItsDiamondAboveIt) {
    playWithLoosePiece();
    EXPECT_EQ(object("scenery").transform().position(), (Vec3{0, -10, 50}));
    EXPECT_EQ(object("gem").transform().position(), (Vec3{1.5f, 1.5f, 48}));
    EXPECT_EQ(object("gem").transform().rotation(), Quat::fromEuler(-90, 0, 0));
}

TEST_F(SceneryTest, APieceInASegmentCopyPutsItsDiamondAtItsOwnPlace) {
    playWithSceneryInEverySegment();
    spawner().spawnFrame_Level();
    frames(1);
    std::vector<Vec3> gems;
    for (GameObject* object : world().objects()) {
        if (object->name() == "gem") {
            gems.push_back(object->transform().position());
        }
    }
    EXPECT_EQ(gems, (std::vector<Vec3>{{0, 1.5f, 60}, {0, 1.5f, 100}, {0, 1.5f, 140}}));
}

TEST_F(SceneryTest, InAnEndlessRunAPieceFiresOnceTheHolderIsStrictlyBeyondIt) {
    playWithLoosePiece();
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
    playWithLoosePiece();
    holderAt(60);
    spawner().spawnFrame_Level();
    for (const float z : {70.0f, 120.0f, 200.0f}) {
        holderAt(z);
    }
    EXPECT_EQ(laid(), 4u);
    EXPECT_TRUE(segmentsLaid().back().starts_with("finish"));
}

TEST_F(SceneryTest, WithOnePiecePerSegmentTheEndlessTrackKeepsGrowingAhead) {
    playWithSceneryInEverySegment();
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
