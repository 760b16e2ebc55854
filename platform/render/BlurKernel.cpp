#include "render/BlurKernel.h"

#include <algorithm>
#include <cmath>

namespace orbitra {

namespace {

constexpr float kReferenceWidth = 720.0f;
// Sigmas below this are a blur of less than a pixel: no blur at all.
constexpr float kSmallestSigma = 0.05f;

}  // namespace

BlurKernel BlurKernel::gaussian(float sigma) {
    BlurKernel kernel;
    if (!(sigma >= kSmallestSigma)) {
        return kernel;
    }
    // Three sigmas each way, in pairs of texels, up to the most taps the shaders take.
    const int reach = std::min(static_cast<int>(std::ceil(3.0f * sigma)), 2 * kMaxTaps);
    std::vector<float> weights(static_cast<std::size_t>(reach) + 2, 0.0f);
    float total = 0.0f;
    for (int i = 0; i <= reach; ++i) {
        const auto distance = static_cast<float>(i);
        weights[static_cast<std::size_t>(i)] = std::exp(-distance * distance / (2.0f * sigma * sigma));
        total += i == 0 ? weights[0] : 2.0f * weights[static_cast<std::size_t>(i)];
    }
    kernel.centreWeight = weights[0] / total;
    for (int i = 1; i <= reach; i += 2) {
        const float near = weights[static_cast<std::size_t>(i)];
        const float far = weights[static_cast<std::size_t>(i) + 1];
        const float pair = near + far;
        kernel.taps.push_back({(static_cast<float>(i) * near + static_cast<float>(i + 1) * far) / pair, pair / total});
    }
    return kernel;
}

BlurPlan BlurPlan::of(float radius, int pictureWidth) {
    const float sigma = std::fmax(0.0f, radius) * static_cast<float>(pictureWidth) / kReferenceWidth;
    return {sigma, sigma >= 1.0f ? 2 : 1};
}

}  // namespace orbitra
