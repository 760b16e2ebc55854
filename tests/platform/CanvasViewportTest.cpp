/*
 * Checks how a window's pixels are split between a centred picture and its bars, and how window
 * points turn into canvas units. Both tables build a fresh viewport for each row and name the row
 * on failure. The canvas is 720 units wide whatever the window's size, so only its height varies,
 * from 1280 to 1680.
 */
#include <gtest/gtest.h>

#include "ui/CanvasViewport.h"

namespace orbitra {
namespace {

struct ViewportCase {
    const char* shape;
    int windowW, windowH;
    int x, y, w, h;
    // In canvas units, not pixels: a 450 x 1000 window gives 720 * 1000 / 450 = 1600.
    float canvasHeight;
};

// Portrait windows from 9:16 to 9:21 are filled whole; wider ones keep 9:16, taller ones 9:21.
TEST(CanvasViewportTest, FillsPortraitWindowsAndBarsTheRestAtTheNearestShape) {
    // Each bar is half of what is left over: 2000 - 1680 = 320 puts y at 160. In landscape 1080 *
    // 9 / 16 = 607.5 becomes 608 whole pixels, so x = (1920 - 608) / 2 = 656, yet the canvas
    // height stays exactly 1280.
    for (const ViewportCase& c : {
             ViewportCase{"9:16", 720, 1280, 0, 0, 720, 1280, 1280.0f},
             ViewportCase{"9:16 small", 360, 640, 0, 0, 360, 640, 1280.0f},
             ViewportCase{"9:19.5", 720, 1560, 0, 0, 720, 1560, 1560.0f},
             ViewportCase{"9:19.5 phone", 1080, 2340, 0, 0, 1080, 2340, 1560.0f},
             ViewportCase{"9:20", 450, 1000, 0, 0, 450, 1000, 1600.0f},
             ViewportCase{"9:21", 720, 1680, 0, 0, 720, 1680, 1680.0f},
             ViewportCase{"taller than 9:21", 720, 2000, 0, 160, 720, 1680, 1680.0f},
             ViewportCase{"square", 1280, 1280, 280, 0, 720, 1280, 1280.0f},
             ViewportCase{"landscape", 1920, 1080, 656, 0, 608, 1080, 1280.0f},
         }) {
        const CanvasViewport viewport(c.windowW, c.windowH);
        EXPECT_EQ(viewport.x(), c.x) << c.shape;
        EXPECT_EQ(viewport.y(), c.y) << c.shape;
        EXPECT_EQ(viewport.width(), c.w) << c.shape;
        EXPECT_EQ(viewport.height(), c.h) << c.shape;
        EXPECT_FLOAT_EQ(viewport.canvasHeight(), c.canvasHeight) << c.shape;
    }
}

struct PointCase {
    const char* where;
    int windowW, windowH;
    Vec2 window;
    Vec2 canvas;
    bool inside;
};

// The 720 x 1280 reference area stays the centre: a taller canvas reaches above y = 0 and below 1280.
TEST(CanvasViewportTest, MapsWindowPointsAroundTheSafeCentre) {
    // The bar's offset comes off before scaling: on the left bar x = (100 - 656) * 720 / 608 =
    // -658.4211. On the top bar y = (100 - 160) - (1680 - 1280) / 2 = -260.
    for (const PointCase& c : {
             PointCase{"9:16 centre", 720, 1280, {360, 640}, {360, 640}, true},
             PointCase{"9:16 bottom-right", 360, 640, {360, 640}, {720, 1280}, true},
             PointCase{"9:19.5 top", 720, 1560, {0, 0}, {0, -140}, true},
             PointCase{"9:19.5 centre", 720, 1560, {360, 780}, {360, 640}, true},
             PointCase{"9:19.5 bottom", 1080, 2340, {1080, 2340}, {720, 1420}, true},
             PointCase{"9:21 top", 720, 1680, {360, 0}, {360, -200}, true},
             PointCase{"beyond 9:21, on the top bar", 720, 2000, {360, 100}, {360, -260}, false},
             PointCase{"landscape centre", 1920, 1080, {960, 540}, {360, 640}, true},
             PointCase{"landscape, on the left bar", 1920, 1080, {100, 540}, {-658.4211f, 640}, false},
         }) {
        const CanvasViewport viewport(c.windowW, c.windowH);
        const Vec2 p = viewport.toCanvas(c.window);
        EXPECT_NEAR(p.x, c.canvas.x, 1e-3f) << c.where;
        EXPECT_NEAR(p.y, c.canvas.y, 1e-3f) << c.where;
        // A point on a bar still maps to coordinates, so only contains() tells it apart; the
        // picture's bottom-right corner counts as inside.
        EXPECT_EQ(viewport.contains(c.window), c.inside) << c.where;
    }
}

// Each side is kept to at least one pixel, so a scale divided by the size stays finite.
TEST(CanvasViewportTest, AZeroSizedWindowStillGivesAUsableViewport) {
    const CanvasViewport viewport(0, 0);
    EXPECT_GE(viewport.width(), 1);
    EXPECT_GE(viewport.height(), 1);
}

}  // namespace
}  // namespace orbitra
