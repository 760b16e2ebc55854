#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace orbitra {

// An image as 8-bit RGBA rows, top row first.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Writes width × height RGBA pixels as a PNG file. `flipRows` writes the rows bottom-up, for
// pixels read back from GL, whose first row is the bottom one. Creates no folders; false when
// the pixels do not match the size or the file cannot be written.
bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
              bool flipRows);

// The pixels of a PNG file as RGBA, or nothing when it cannot be read or is not a PNG.
std::optional<PngImage> readPng(const std::filesystem::path& path);

}  // namespace orbitra
