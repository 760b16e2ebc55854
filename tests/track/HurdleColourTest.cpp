#include <gtest/gtest.h>

#include "orbitra/MeshRenderer.h"
#include "TrackFixture.h"

namespace orbitra::test {
namespace {

constexpr Rgba kStone{0.5f, 0.5f, 0.5f, 1};
constexpr Rgba kSchemeHurdle{0.9f, 0.2f, 0.3f, 1};

// A hurdle, an ordinary piece and an untouched object, all sharing one material.
const char* const kPiecesScene = R"([scene]

[object hurdle]
tag = "hurdel"
[component MeshRenderer]
material = material:stone
[behaviour objects]
hurdel = true

[object piece]
tag = "normal"
[component MeshRenderer]
material = material:stone
[behaviour objects]
normal = true

[object twin]
[component MeshRenderer]
material = material:stone
)";

class HurdleColourTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        gameManager::hC = kSchemeHurdle;
        folder.write("materials/stone.material", "[material]\ncolor = rgba(0.5, 0.5, 0.5, 1)\nlook = \"lit\"\n");
        folder.write("prefabs/bar.prefab",
                     "[prefab]\n[object bar]\ntag = \"hurdel\"\n[component MeshRenderer]\nmaterial = material:stone\n"
                     "[behaviour objects]\nhurdel = true\n");
    }
    Rgba colourOf(GameObject& object) { return object.getComponent<MeshRenderer>()->material()->color; }
    Rgba colourOf(std::string_view name) { return colourOf(named(name)); }
};

TEST_F(HurdleColourTest, AHurdleTakesTheSchemeColourTwoTenthsOfASecondAfterItsCreation) {
    play(kPiecesScene);  // the creation steps ran in this first frame
    h.engine->runFrames(11);
    EXPECT_EQ(colourOf("hurdle"), kStone);
    h.engine->runFrame();
    EXPECT_EQ(colourOf("hurdle"), kSchemeHurdle);
}

TEST_F(HurdleColourTest, OnlyTheHurdlesOwnMaterialChanges) {
    play(kPiecesScene);
    h.engine->runFrames(30);
    EXPECT_EQ(colourOf("hurdle"), kSchemeHurdle);
    EXPECT_EQ(colourOf("piece"), kStone);
    EXPECT_EQ(colourOf("twin"), kStone);
    EXPECT_EQ(h.assets.material("stone")->color, kStone);
}

TEST_F(HurdleColourTest, AHurdleInALaterSegmentCountsFromItsOwnCreation) {
    play(kPiecesScene);
    h.engine->runFrames(60);
    GameObject& bar = h.world().instantiate(*h.assets.prefab("bar"), {0, 0, 40}, Quat::identity());
    h.engine->runFrames(12);  // its creation step runs in the first of these frames
    EXPECT_EQ(colourOf(bar), kStone);
    h.engine->runFrame();
    EXPECT_EQ(colourOf(bar), kSchemeHurdle);
}

}  // namespace
}  // namespace orbitra::test
