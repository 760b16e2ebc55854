/*
 * Checks the conversion from coverage to a field of edge distances against shapes whose true
 * distances are known. Each test draws a shape into a 40 by 40 image, builds the padded field and
 * turns its values back into pixels of distance. The disc tries curved, partly covered edges; the
 * block tries a straight edge and both ends of the range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/DistanceField.h"

namespace orbitra::test {
namespace {

constexpr int kSize = 40;
constexpr int kPad = 6;
// A value of 127.5 is the edge; 255 stands for 6 pixels inside and 0 for 6 outside, and farther
// distances run out there.
constexpr float kSpread = 6.0f;

// A disc's anti-aliased coverage, from 16 x 16 samples a pixel.
std::vector<uint8_t> discCoverage(float cx, float cy, float radius) {
    std::vector<uint8_t> coverage(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int inside = 0;
            for (int row = 0; row < 16; ++row) {
                const float py = static_cast<float>(y) + (static_cast<float>(row) + 0.5f) / 16.0f;
                for (int column = 0; column < 16; ++column) {
                    const float px = static_cast<float>(x) + (static_cast<float>(column) + 0.5f) / 16.0f;
                    inside += std::hypot(px - cx, py - cy) <= radius ? 1 : 0;
                }
            }
            coverage[static_cast<std::size_t>(y * kSize + x)] =
                static_cast<uint8_t>(std::lround(inside * 255.0 / 256.0));
        }
    }
    return coverage;
}

// The field's value turned back into a distance from the edge, positive outside.
float distanceFrom(uint8_t value) { return (127.5f - static_cast<float>(value)) * (2.0f * kSpread) / 255.0f; }

TEST(DistanceFieldTest, EveryPixelHoldsItsDistanceToTheEdge) {
    constexpr float kCx = 19.3f;
    constexpr float kCy = 20.6f;
    constexpr float kRadius = 12.4f;
    const std::vector<uint8_t> coverage = discCoverage(kCx, kCy, kRadius);
    constexpr int kOut = kSize + 2 * kPad;
    std::vector<uint8_t> field(kOut * kOut, 0);
    DistanceField().build(coverage.data(), kSize, kSize, kPad, kSpread, field.data(), kOut);
    float worst = 0.0f;
    for (int y = 0; y < kOut; ++y) {
        for (int x = 0; x < kOut; ++x) {
            // The field starts kPad pixels before the coverage image, and 0.5 takes each pixel at
            // its centre.
            const float truth =
                std::hypot(static_cast<float>(x - kPad) + 0.5f - kCx, static_cast<float>(y - kPad) + 0.5f - kCy) -
                kRadius;
            // Distances close to the spread are left out, since there the values may already be
            // cut off.
            if (std::fabs(truth) < kSpread - 0.5f) {
                worst = std::max(worst, std::fabs(distanceFrom(field[static_cast<std::size_t>(y * kOut + x)]) - truth));
            }
        }
    }
    // Within a quarter of a pixel: the straight-edge reading of a curved edge's pixels.
    EXPECT_LT(worst, 0.25f);
}

TEST(DistanceFieldTest, AStraightEdgeGivesExactDistancesThatRunOutAtEitherEnd) {
    std::vector<uint8_t> coverage(kSize * kSize, 0);
    for (int y = 5; y < kSize - 5; ++y) {
        for (int x = 5; x < kSize / 2; ++x) {
            coverage[static_cast<std::size_t>(y * kSize + x)] = 255;  // a block with its right edge at x = 20
        }
    }
    constexpr int kOut = kSize + 2 * kPad;
    // Filled with 7, so a pixel the build fails to write cannot pass for the expected 0.
    std::vector<uint8_t> field(kOut * kOut, 7);
    DistanceField().build(coverage.data(), kSize, kSize, kPad, kSpread, field.data(), kOut);
    const auto at = [&](int x, int y) { return field[static_cast<std::size_t>(y * kOut + x)]; };
    // This is source row 20, far from the block's top and bottom, so only its left and right edges
    // count.
    const int row = kOut / 2;
    EXPECT_EQ(at(kPad + 12, row), 255);                           // deep inside
    EXPECT_EQ(at(kOut - 1, row), 0);                              // far outside
    EXPECT_NEAR(distanceFrom(at(kPad + 20, row)), 0.5f, 0.05f);   // the first pixel out
    EXPECT_NEAR(distanceFrom(at(kPad + 19, row)), -0.5f, 0.05f);  // the last pixel in
    // Source pixel 23 has its centre at 23.5, which is 3.5 from the edge. One value step is 12 /
    // 255 = 0.047, just under the tolerance.
    EXPECT_NEAR(distanceFrom(at(kPad + 23, row)), 3.5f, 0.05f);
}

}  // namespace
}  // namespace orbitra::test
