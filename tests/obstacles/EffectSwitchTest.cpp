/*
 * Follows a switch from the first pass to its removal: the circle's clip starts, the switch sinks
 * at a steady speed, and five seconds later the parent piece goes. Sinking is measured in seconds
 * at two frame rates, the removal in exact frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectFixture.h"
#include "orbitra/Animation.h"

namespace orbitra::test {
namespace {

class EffectSwitchTest : public EffectFixture {
protected:
    // The circle's clip is made here: the scene's author puts it on the circle's player.
    void playAt(int fps) {
        // The scene must be playing before circle() can find the player that receives the clip.
        play("effectSwitch", EngineConfig{.fps = fps});
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "squareCollected";
        clip->duration = 2.0f;
        circle().clips.push_back(std::move(clip));
    }
    AnimationPlayer& circle() { return componentOf<AnimationPlayer>("circle"); }
    float height() { return object("switch").transform().position().y; }
};

TEST_F(EffectSwitchTest, TheFirstPassPlaysTheCircleClipAndTheSwitchSinksTenUnitsASecond) {
    for (const int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        playAt(fps);
        frames(10);
        EXPECT_FLOAT_EQ(height(), 1.0f);
        reach("switch");
        EXPECT_EQ(circle().lastClip(), "squareCollected");
        const float atArrival = height();
        // The arrival frame already sinks it by 10 / fps: about 0.167 at 60 and 0.333 at 30.
        EXPECT_NEAR(atArrival, 1.0f - 10.0f / static_cast<float>(fps), 1e-5f);  // it sinks from that frame on
        seconds(1.0);
        EXPECT_NEAR(height(), atArrival - 10.0f, 1e-3f);
    }
}

TEST_F(EffectSwitchTest, TheParentPieceGoesWithTheSwitchFiveSecondsAfterThePass) {
    playAt(60);
    reach("switch");
    frames(framesOf(5.0) - 1);
    EXPECT_NE(find("piece"), nullptr);
    frames(1);
    EXPECT_EQ(find("piece"), nullptr);
    EXPECT_EQ(find("switch"), nullptr);
    EXPECT_NE(find("circle"), nullptr);
}

TEST_F(EffectSwitchTest, ALaterPassDoesNothing) {
    playAt(60);
    reach("switch");
    frames(30);
    leave();
    // By now the switch has sunk several units; reach reads its present position, so the body
    // still meets it.
    reach("switch");
    // About half a second has run since the first pass, while a restarted clip would be near 0.
    EXPECT_GT(circle().clipTime(), 0.4f);  // not restarted
    // reach, 30 frames, leave and reach make 33 frames, so this ends one frame before the removal,
    // as in the test above.
    frames(framesOf(5.0) - 33);
    EXPECT_NE(find("piece"), nullptr);
    frames(1);
    EXPECT_EQ(find("piece"), nullptr);  // still five seconds from the first pass
}

TEST_F(EffectSwitchTest, AnotherObjectLeavesTheSwitchAlone) {
    playAt(60);
    reach("switch", "stranger");
    frames(10);
    EXPECT_EQ(circle().lastClip(), "");
    EXPECT_FLOAT_EQ(height(), 1.0f);
}

}  // namespace
}  // namespace orbitra::test
