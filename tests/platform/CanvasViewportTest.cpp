/*
 * Checks how the largest centred 720 by 1280 canvas is fitted into a window and how window points
 * map into it.
 */
#include <gtest/gtest.h>

#include "ui/CanvasViewport.h"

namespace orbitra {
namespace {

TEST(CanvasViewportTest, FitsThePortraitCanvasCentredWithBars) {
    struct Case {
        int windowW, windowH;
        int x, y, w, h;
    };
    // In a 450 by 1000 window the scale is 450 / 720 = 0.625, so the height is 800 and 100 is left
    // above.
    for (const Case& c : {Case{720, 1280, 0, 0, 720, 1280}, Case{1280, 1280, 280, 0, 720, 1280},
                          Case{450, 1000, 0, 100, 450, 800}, Case{360, 640, 0, 0, 360, 640}}) {
        const CanvasViewport viewport(c.windowW, c.windowH);
        EXPECT_EQ(viewport.x(), c.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(viewport.y(), c.y);
        EXPECT_EQ(viewport.width(), c.w);
        EXPECT_EQ(viewport.height(), c.h);
    }
}

TEST(CanvasViewportTest, MapsWindowPointsToCanvasPoints) {
    // The canvas starts at x = 280, so 640 maps to 360, while x = 100 lies in the left bar.
    const CanvasViewport viewport(1280, 1280);
    const Vec2 centre = viewport.toCanvas({640, 640});
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
    EXPECT_TRUE(viewport.contains({300, 10}));
    EXPECT_FALSE(viewport.contains({100, 10}));
}

TEST(CanvasViewportTest, AZeroSizedWindowStillGivesAUsableViewport) {
    const CanvasViewport viewport(0, 0);
    EXPECT_GE(viewport.width(), 1);
    EXPECT_GE(viewport.height(), 1);
}

}  // namespace
}  // namespace orbitra
