/*
 * Turns RGBA pixels into a PNG file and back, with stb doing the encoding and decoding in memory.
 * For writing, the size is checked first, the rows are turned over if asked, and the encoded bytes
 * collect in a vector before they go to the file in one piece. For reading, the whole file is
 * loaded, decoded to four channels and copied into a vector of its own. Failures come back as
 * false or an empty optional.
 */
#include "render/PngFile.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <string_view>

#include "core/ForeignCodeBegin.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
// Decodes PNG and nothing else.
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "core/ForeignCodeEnd.h"
#include "store/DurableFile.h"

namespace orbitra {

namespace {

constexpr int kChannels = 4;

bool sizeMatches(int width, int height, std::size_t bytes) {
    // Keeps width * kChannels within an int, for the division below and for the row stride handed
    // to stb.
    if (width <= 0 || height <= 0 || width > INT_MAX / kChannels) {
        return false;
    }
    // Divides instead of multiplying by the height, so the check cannot overflow. For 2 x 3 pixels
    // a row is 8 bytes: 24 bytes give 3 rows and no remainder, while 25 also give 3 but leave 1
    // over and are refused.
    return bytes / static_cast<std::size_t>(width * kChannels) == static_cast<std::size_t>(height) &&
           bytes % static_cast<std::size_t>(width * kChannels) == 0;
}

std::vector<uint8_t> flippedRows(const std::vector<uint8_t>& rgba, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * kChannels;
    std::vector<uint8_t> flipped(rgba.size());
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const auto source = rgba.begin() + static_cast<std::ptrdiff_t>(y * row);
        // Row y starts y + 1 rows before the end: of three rows, row 0 lands at offset 2 rows and
        // row 2 at offset 0.
        const auto target = flipped.end() - static_cast<std::ptrdiff_t>((y + 1) * row);
        std::copy(source, source + static_cast<std::ptrdiff_t>(row), target);
    }
    return flipped;
}

// Appends, so the image comes out whole however many pieces stb delivers it in.
void appendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<char>*>(context);
    const auto* bytes = static_cast<const char*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
              bool flipRows) {
    if (!sizeMatches(width, height, rgba.size())) {
        return false;
    }
    const std::vector<uint8_t> rows = flipRows ? flippedRows(rgba, width, height) : rgba;
    // Encoded in memory first, so a file is only opened for a complete image.
    std::vector<char> encoded;
    if (stbi_write_png_to_func(appendBytes, &encoded, width, height, kChannels, rows.data(), width * kChannels) == 0) {
        return false;
    }
    // Through the data folder's link-safe write: a link planted at the name is replaced, not followed.
    return !replaceFileDurably(path, std::string_view(encoded.data(), encoded.size()));
}

std::optional<PngImage> readPng(const std::filesystem::path& path) {
    const std::optional<std::vector<uint8_t>> bytes = readBytes(path);
    // stb takes the length as an int.
    if (!bytes || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for kChannels makes stb expand grey or opaque images to RGBA; `channels` receives the
    // file's own count and does not describe the buffer. The buffer belongs to stb, so it is
    // copied and then freed.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, kChannels);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    PngImage image{width, height, {}};
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels);
    stbi_image_free(pixels);
    return image;
}

}  // namespace orbitra
