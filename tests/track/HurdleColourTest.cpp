/*
 * Checks when a hurdle changes from its stone colour to the scheme colour held in gameManager::hC,
 * and that nothing else is recoloured. The delay is 0.2 seconds, 12 frames at 60 fps, counted from
 * the hurdle's own creation step.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "orbitra/Render.h"

namespace orbitra::test {
namespace {

constexpr Rgba kStone{0.5f, 0.5f, 0.5f, 1};
constexpr Rgba kSchemeHurdle{0.9f, 0.2f, 0.3f, 1};

class HurdleColourTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // Set after the base SetUp, which resets process-wide state, and before a test loads its
        // scene.
        gameManager::hC = kSchemeHurdle;
    }
    Rgba colourOf(GameObject& piece) { return piece.getComponent<MeshRenderer>()->material()->color; }
    Rgba colourOf(std::string_view name) { return colourOf(object(name)); }
};

TEST_F(HurdleColourTest, AHurdleTakesTheSchemeColourTwoTenthsOfASecondAfterItsCreation) {
    play("Pieces");  // the creation steps ran in this first frame
    frames(11);
    EXPECT_EQ(colourOf("hurdle"), kStone);
    frames(1);
    EXPECT_EQ(colourOf("hurdle"), kSchemeHurdle);
}

TEST_F(HurdleColourTest, OnlyTheHurdlesOwnMaterialChanges) {
    play("Pieces");
    frames(30);
    EXPECT_EQ(colourOf("hurdle"), kSchemeHurdle);
    EXPECT_EQ(colourOf("piece"), kStone);
    EXPECT_EQ(colourOf("twin"), kStone);
    // The loaded asset keeps its colour too, so the hurdle's change must not be written to the
    // shared material.
    EXPECT_EQ(assets.material("stone")->color, kStone);
}

TEST_F(HurdleColourTest, AHurdleInALaterSegmentCountsFromItsOwnCreation) {
    play("Pieces");
    frames(60);
    GameObject& bar = world().instantiate(*assets.prefab("bar"), {0, 0, 40}, Quat::identity());
    frames(12);  // its creation step runs in the first of these frames
    // One creation frame plus 11 more: still stone. The next frame is the 12th after creation, the
    // same delay as for a hurdle present from the start.
    EXPECT_EQ(colourOf(bar), kStone);
    frames(1);
    EXPECT_EQ(colourOf(bar), kSchemeHurdle);
}

}  // namespace
}  // namespace orbitra::test
