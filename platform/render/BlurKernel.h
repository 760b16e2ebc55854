#pragma once

#include <vector>

namespace orbitra {

// A fetch of a separable blur: the distance from the centre in texels (read on both sides) and
// the weight of each of the two reads.
struct BlurTap {
    float offset;
    float weight;
};

// The weights of a one-dimensional gaussian blur, laid out for a GPU that filters linearly: two
// neighbouring texels are read with one fetch between them, so a kernel of 2n + 1 texels costs
// n / 2 + 1 fetches on each side. The weights of the centre and of both sides sum to 1.
struct BlurKernel {
    // Enough pairs for a sigma of 10 texels out to three sigmas.
    static constexpr int kMaxTaps = 16;

    float centreWeight = 1.0f;
    std::vector<BlurTap> taps;

    // The kernel for a sigma in texels; sigmas beyond what kMaxTaps reach are cut to that.
    static BlurKernel gaussian(float sigma);
};

// How BlurEffect::radius becomes a blur on a picture: the radius is the gaussian's sigma in
// pixels of a 720-pixel-wide picture, scaled to the picture's width. Blurs of a pixel or more run
// at half resolution (the blur hides the coarser grid, at a quarter of the cost).
struct BlurPlan {
    float sigmaPixels;
    // 1 for full resolution, 2 for half.
    int divisor;

    static BlurPlan of(float radius, int pictureWidth);
};

}  // namespace orbitra
