#pragma once

// A window's screenshot as the desktop tests read it: pixels, the share of a rectangle that passes
// a test, and the distance between two colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "DesktopProcess.h"
#include "math/Rgba.h"
#include "render/PngFile.h"
#include "ui/UiRect.h"

namespace orbitra::test {

struct Pixel {
    int r, g, b;
};

struct Shot {
    PngImage image;

    Pixel at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4u;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }
    // The share of the rectangle's pixels that pass the test.
    template <class Test>
    double share(UiRect rect, Test test) const {
        int passed = 0;
        int total = 0;
        for (int y = static_cast<int>(rect.origin.y); y < static_cast<int>(rect.origin.y + rect.size.y); ++y) {
            for (int x = static_cast<int>(rect.origin.x); x < static_cast<int>(rect.origin.x + rect.size.x); ++x) {
                passed += test(x, y) ? 1 : 0;
                ++total;
            }
        }
        return total == 0 ? 0.0 : static_cast<double>(passed) / total;
    }
};

inline int distance(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline Pixel toPixel(Rgba c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// The blurred view behind the continue card clears to the sky's colour, so no dark band stands
// above the far track: the top of the picture matches the dimmed sky below it.
inline void expectNoBandOverTheContinueView(const Shot& s) {
    const Pixel sky = s.at(680, 130);
    EXPECT_GT(s.share({{300, 0}, {400, 30}}, [&](int x, int y) { return distance(s.at(x, y), sky) <= 24; }), 0.95);
}

// The shot as written, or a black picture (and a failure) when it is missing. A window's shots
// are 720 wide and 1280 high unless it is taller.
inline Shot loadShot(const std::filesystem::path& shots, const char* name, const DesktopRun& run, int height = 1280) {
    std::optional<PngImage> image = readPng(shots / name);
    EXPECT_TRUE(image) << name << " was not written; stderr: " << run.err;
    if (!image) {
        return {PngImage{720, height, std::vector<uint8_t>(720u * static_cast<std::size_t>(height) * 4u)}};
    }
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, height);
    return {*std::move(image)};
}

}  // namespace orbitra::test
