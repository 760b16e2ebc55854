#pragma once

#include <cstdint>
#include <vector>

#include "math/Vec2.h"

namespace orbitra {

// Turns an anti-aliased coverage bitmap into a signed distance field: each pixel holds its
// distance to the shape's edge, 0.5 (128) on the edge, rising inside and falling outside, with
// `spread` pixels of distance between the edge and either end of the range. Pixels the edge
// crosses place it within themselves from their coverage and its gradient; every other pixel
// takes the nearest of those edge points, passed on from neighbour to neighbour in two sweeps
// (Danielsson's vector propagation), so distances are accurate to a small part of a pixel in
// time linear in the pixels.
class DistanceField {
public:
    // `coverage` is width x height bytes (255 inside); `out` receives (width + 2 * pad) x
    // (height + 2 * pad) bytes, row by row `outStride` apart, with the shape `pad` pixels in.
    void build(const uint8_t* coverage, int width, int height, int pad, float spread, uint8_t* out, int outStride);

private:
    void seed(const uint8_t* coverage, int width, int height, int pad);
    void sweep(int fieldWidth, int fieldHeight);

    std::vector<Vec2> nearest_;  // the nearest edge point found so far, in field pixels
    std::vector<float> squaredDistance_;
    std::vector<uint8_t> inside_;
};

}  // namespace orbitra
