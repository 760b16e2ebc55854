#include "ui/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbitra {

namespace {

constexpr float kFar = 1e20f;

std::size_t index(int i) { return static_cast<std::size_t>(i); }

float coverageAt(const uint8_t* coverage, int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0.0f;
    }
    return static_cast<float>(coverage[index(y * width + x)]) / 255.0f;
}

// Where the edge crosses a partly covered pixel: the straight edge that would cover the pixel as
// much as it is covered, facing the way the coverage rises (Gustavson and Strand's anti-aliased
// distance transform). The distance from the pixel's centre is positive when the centre is outside.
struct EdgeCrossing {
    Vec2 inward;
    float distance;
};

EdgeCrossing edgeCrossing(const uint8_t* coverage, int width, int height, int x, int y) {
    const auto at = [&](int dx, int dy) { return coverageAt(coverage, width, height, x + dx, y + dy); };
    constexpr float kRoot2 = 1.41421356f;
    const float gx = -at(-1, -1) - kRoot2 * at(-1, 0) - at(-1, 1) + at(1, -1) + kRoot2 * at(1, 0) + at(1, 1);
    const float gy = -at(-1, -1) - kRoot2 * at(0, -1) - at(1, -1) + at(-1, 1) + kRoot2 * at(0, 1) + at(1, 1);
    const float a = at(0, 0);
    const float length = std::sqrt(gx * gx + gy * gy);
    if (length < 1e-6f) {
        return {{0.0f, 0.0f}, 0.5f - a};
    }
    const Vec2 inward{gx / length, gy / length};
    float major = std::fabs(inward.x);
    float minor = std::fabs(inward.y);
    if (major < minor) {
        std::swap(major, minor);
    }
    const float corner = 0.5f * minor / major;
    float distance = (0.5f - a) * major;
    if (a < corner) {
        distance = 0.5f * (major + minor) - std::sqrt(2.0f * major * minor * a);
    } else if (a > 1.0f - corner) {
        distance = -0.5f * (major + minor) + std::sqrt(2.0f * major * minor * (1.0f - a));
    }
    return {inward, distance};
}

}  // namespace

void DistanceField::build(const uint8_t* coverage, int width, int height, int pad, float spread, uint8_t* out,
                          int outStride) {
    const int fieldWidth = width + 2 * pad;
    const int fieldHeight = height + 2 * pad;
    seed(coverage, width, height, pad);
    sweep(fieldWidth, fieldHeight);
    const float toValue = 255.0f / (2.0f * spread);
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) {
            const std::size_t at = index(y * fieldWidth + x);
            const float distance = std::sqrt(squaredDistance_[at]);
            const float signedDistance = inside_[at] != 0 ? -distance : distance;
            const float value = std::clamp(127.5f - signedDistance * toValue, 0.0f, 255.0f);
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): value is in [0, 255], where +0.5 rounds to nearest.
            out[index(y * outStride + x)] = static_cast<uint8_t>(value + 0.5f);
        }
    }
}

// Edge points: where the edge crosses a partly covered pixel, and the side a covered pixel
// shares with an empty one.
void DistanceField::seed(const uint8_t* coverage, int width, int height, int pad) {
    const int fieldWidth = width + 2 * pad;
    const std::size_t size = index(fieldWidth * (height + 2 * pad));
    nearest_.assign(size, Vec2{kFar, kFar});
    squaredDistance_.assign(size, kFar);
    inside_.assign(size, 0);
    constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float a = coverageAt(coverage, width, height, x, y);
            if (a <= 0.0f) {
                continue;
            }
            const std::size_t at = index((y + pad) * fieldWidth + x + pad);
            const Vec2 centre{static_cast<float>(x + pad) + 0.5f, static_cast<float>(y + pad) + 0.5f};
            if (a < 1.0f) {
                const EdgeCrossing crossing = edgeCrossing(coverage, width, height, x, y);
                nearest_[at] = centre + crossing.inward * crossing.distance;
                squaredDistance_[at] = crossing.distance * crossing.distance;
                inside_[at] = crossing.distance < 0.0f ? 1 : 0;
                continue;
            }
            inside_[at] = 1;
            for (const auto& side : kSides) {
                if (coverageAt(coverage, width, height, x + side[0], y + side[1]) <= 0.0f) {
                    nearest_[at] = centre + Vec2{static_cast<float>(side[0]), static_cast<float>(side[1])} * 0.5f;
                    squaredDistance_[at] = 0.25f;
                }
            }
        }
    }
}

// Two passes over the field, each passing the nearest edge point on from the neighbours already
// visited: down and right, then up and left.
void DistanceField::sweep(int fieldWidth, int fieldHeight) {
    Vec2* nearest = nearest_.data();
    float* squared = squaredDistance_.data();
    const auto take = [&](int x, int y, int dx, int dy) {
        const std::size_t at = index(y * fieldWidth + x);
        const Vec2 candidate = nearest[index((y + dy) * fieldWidth + x + dx)];
        // A pixel with no edge point yet offers one so far away that its square overflows.
        const float ox = static_cast<float>(x) + 0.5f - candidate.x;
        const float oy = static_cast<float>(y) + 0.5f - candidate.y;
        const float distance = ox * ox + oy * oy;
        if (distance < squared[at]) {
            squared[at] = distance;
            nearest[at] = candidate;
        }
    };
    const int last = fieldWidth - 1;
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) {
            if (x > 0) {
                take(x, y, -1, 0);
            }
            if (y > 0) {
                take(x, y, 0, -1);
                if (x > 0) {
                    take(x, y, -1, -1);
                }
                if (x < last) {
                    take(x, y, 1, -1);
                }
            }
        }
        for (int x = last - 1; x >= 0; --x) {
            take(x, y, 1, 0);
        }
    }
    for (int y = fieldHeight - 1; y >= 0; --y) {
        for (int x = last; x >= 0; --x) {
            if (x < last) {
                take(x, y, 1, 0);
            }
            if (y + 1 < fieldHeight) {
                take(x, y, 0, 1);
                if (x > 0) {
                    take(x, y, -1, 1);
                }
                if (x < last) {
                    take(x, y, 1, 1);
                }
            }
        }
        for (int x = 1; x < fieldWidth; ++x) {
            take(x, y, -1, 0);
        }
    }
}

}  // namespace orbitra
