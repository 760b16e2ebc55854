/*
 * Checks that the linear-filtered blur kernel is a true Gaussian, and that a blur radius becomes
 * the right sigma and render size. A kernel holds a centre weight plus taps for one side, where
 * one tap stands for two neighbouring texels. The helpers undo that pairing, so results can be
 * compared texel by texel with the exponential worked out directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/BlurKernel.h"

namespace orbitra::test {
namespace {

float totalWeight(const BlurKernel& kernel) {
    float total = kernel.centreWeight;
    for (const BlurTap& tap : kernel.taps) {
        // Taps are stored for one side only and fetched at plus and minus their offset, so each
        // weight counts twice; the centre counts once.
        total += 2.0f * tap.weight;
    }
    return total;
}

// The weight each texel on one side gets once the GPU's linear filter splits every fetch between
// the two texels it falls between.
std::vector<float> texelWeights(const BlurKernel& kernel) {
    // Index 0 is the centre. n taps cover texels 1 to 2n, and the spare last slot keeps texel + 1
    // in range even when an offset lands exactly on texel 2n.
    std::vector<float> weights(2 * kernel.taps.size() + 2, 0.0f);
    weights[0] = kernel.centreWeight;
    for (const BlurTap& tap : kernel.taps) {
        const auto texel = static_cast<std::size_t>(std::floor(tap.offset));
        const float fraction = tap.offset - static_cast<float>(texel);
        weights[texel] += tap.weight * (1.0f - fraction);
        weights[texel + 1] += tap.weight * fraction;
    }
    return weights;
}

TEST(BlurKernelTest, PairedFetchesAddUpToTheGaussianOutToThreeSigmas) {
    for (const float sigma : {0.8f, 1.5f, 3.0f, 6.0f}) {
        const BlurKernel kernel = BlurKernel::gaussian(sigma);
        const auto reach = static_cast<std::size_t>(std::ceil(3.0f * sigma));
        // Two texels share a tap, rounded up: sigma 1.5 reaches ceil(4.5) = 5 texels, which takes
        // (5 + 1) / 2 = 3 taps.
        EXPECT_EQ(kernel.taps.size(), (reach + 1) / 2) << sigma;
        const std::vector<float> weights = texelWeights(kernel);
        float total = 0.0f;
        for (std::size_t i = 0; i <= reach; ++i) {
            const float distance = static_cast<float>(i);
            total += (i == 0 ? 1.0f : 2.0f) * std::exp(-distance * distance / (2.0f * sigma * sigma));
        }
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const float distance = static_cast<float>(i);
            // With an odd reach the last tap has only one real texel. At sigma 1.5 that leaves
            // texel 6 unpaired, and it must get no weight.
            const float expected = i <= reach ? std::exp(-distance * distance / (2.0f * sigma * sigma)) / total : 0.0f;
            EXPECT_NEAR(weights[i], expected, 1e-5f) << "sigma " << sigma << ", texel " << i;
        }
        EXPECT_NEAR(totalWeight(kernel), 1.0f, 1e-5f) << sigma;
    }
}

TEST(BlurKernelTest, NoRadiusIsNoBlurAndHugeOnesAreCutToTheLongestKernel) {
    EXPECT_TRUE(BlurKernel::gaussian(0.0f).taps.empty());
    EXPECT_FLOAT_EQ(BlurKernel::gaussian(0.0f).centreWeight, 1.0f);
    EXPECT_TRUE(BlurKernel::gaussian(-2.0f).taps.empty());
    const BlurKernel huge = BlurKernel::gaussian(500.0f);
    EXPECT_EQ(huge.taps.size(), static_cast<std::size_t>(BlurKernel::kMaxTaps));
    EXPECT_NEAR(totalWeight(huge), 1.0f, 1e-5f);
}

TEST(BlurKernelTest, TheRadiusIsInPixelsOfA720WidePictureAndBigBlursRunAtHalfSize) {
    // Sigma is radius * width / 720, so 6 at 1080 wide gives 9 and 1.5 at 360 gives 0.75. Negative
    // radii clamp to 0. The divisor follows the scaled sigma, not the radius: 1.5 gives 2 at width
    // 720 but 1 at 360.
    const struct {
        float radius;
        int width;
        float sigma;
        int divisor;
    } cases[] = {{1.5f, 720, 1.5f, 2},  {6.0f, 720, 6.0f, 2}, {6.0f, 1080, 9.0f, 2},
                 {1.5f, 360, 0.75f, 1}, {0.0f, 720, 0.0f, 1}, {-1.0f, 720, 0.0f, 1}};
    for (const auto& c : cases) {
        const BlurPlan plan = BlurPlan::of(c.radius, c.width);
        EXPECT_FLOAT_EQ(plan.sigmaPixels, c.sigma) << c.radius << " at " << c.width;
        EXPECT_EQ(plan.divisor, c.divisor) << c.radius << " at " << c.width;
    }
}

}  // namespace
}  // namespace orbitra::test
