#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/CameraView.h"

namespace orbitra {
namespace {

float halfTangent(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 360.0f); }

// A camera's field of view is meant for 9:16: a taller picture sees as far to the sides and
// further up and down; a wider one (a landscape window's bars aside) sees as high.
TEST(CameraViewTest, ATallerPictureKeepsTheSidesAndWidensTheVerticalAngle) {
    struct Case {
        const char* shape;
        float aspect;
        float verticalDegrees;
    };
    for (const Case& c : {Case{"9:16", 9.0f / 16.0f, 60.0f}, Case{"9:19.5", 9.0f / 19.5f, 70.2639f},
                          Case{"9:21", 9.0f / 21.0f, 74.3077f}, Case{"square", 1.0f, 60.0f}}) {
        const float vertical = CameraView::verticalFieldOfView(60.0f, c.aspect);
        EXPECT_NEAR(vertical, c.verticalDegrees, 1e-3f) << c.shape;
        const float horizontalHalfTangent = halfTangent(vertical) * c.aspect;
        EXPECT_GE(horizontalHalfTangent, halfTangent(60.0f) * 9.0f / 16.0f - 1e-6f) << c.shape;
    }
}

}  // namespace
}  // namespace orbitra
