#include <gtest/gtest.h>

#include "MoverRotatorFixture.h"
#include "obstacles/moveController.h"

namespace orbitra::test {
namespace {

using game::moveController;

class MoverLauncherTest : public MoverRotatorFixture {
protected:
    const Vec3 kAt{1, 2, 30};
    const Quat kFacing = Quat::fromEuler(0, 45, 0);

    moveController& place() {
        play("moverStage");
        GameObject& launcher = instantiate("moverLauncher", kAt, kFacing);
        return *launcher.getComponent<moveController>();
    }
};

// With the construction timings the copies come at 2, 3, 4, ... seconds after creation.
TEST_F(MoverLauncherTest, CopiesComeFirstAfterTheStartTimeThenAtEachInterval) {
    place();
    frames(1);
    for (const int expected : {1, 2, 3, 4}) {
        SCOPED_TRACE(expected);
        frames(expected == 1 ? framesOf(2.0) - 1 : framesOf(1.0) - 1);
        EXPECT_EQ(copiesOf("moverBlock"), expected - 1);
        frames(1);
        EXPECT_EQ(copiesOf("moverBlock"), expected);
    }
}

TEST_F(MoverLauncherTest, ACopyTakesTheLaunchersPositionAndRotation) {
    moveController& launcher = place();
    launcher.startTime = 0.5f;
    frames(1);
    seconds(0.5);
    GameObject& copy = object("moverBlock");
    EXPECT_EQ(copy.transform().position(), kAt);
    EXPECT_EQ(copy.transform().rotation(), kFacing);
    EXPECT_EQ(copy.transform().lossyScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

// The launcher keeps no hold on its copies: they outlive it, and none comes after it is gone.
TEST_F(MoverLauncherTest, CopiesOutliveTheLauncher) {
    place();
    frames(1);
    seconds(3.0);
    ASSERT_EQ(copiesOf("moverBlock"), 2);
    world().destroy(object("moverLauncher"));
    seconds(5.0);
    EXPECT_EQ(copiesOf("moverBlock"), 2);
}

}  // namespace
}  // namespace orbitra::test
