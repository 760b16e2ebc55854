/*
 * Checks PNG writing and reading by sending a tiny RGBA picture to disk and back. Success is
 * judged by the pixels that return, not by the bytes of the file. The other tests cover refusals:
 * a failed write returns false and a failed read returns no image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/TempAssetFolder.h"
#include "render/PngFile.h"

namespace orbitra::test {
namespace {

// 3 × 2 pixels, each one different, with every alpha from clear to opaque.
const std::vector<uint8_t> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,    // top row
    10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 255,  // bottom row
};

class PngFileTest : public ::testing::Test {
protected:
    TempAssetFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in declaration
    // order. The path is only a name until a test writes to it.
    std::filesystem::path file = folder.root() / "shot.png";
};

TEST_F(PngFileTest, PixelsComeBackAsWritten) {
    ASSERT_TRUE(writePng(file, 3, 2, kPixels, false));
    const std::optional<PngImage> image = readPng(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->rgba, kPixels);
}

TEST_F(PngFileTest, FlippingWritesTheRowsBottomUp) {
    ASSERT_TRUE(writePng(file, 3, 2, kPixels, true));
    const std::optional<PngImage> image = readPng(file);
    ASSERT_TRUE(image);
    // A row is 3 pixels * 4 bytes = 12 bytes, so byte 12 starts the bottom row.
    const std::vector<uint8_t> bottomUp(kPixels.begin() + 12, kPixels.end());
    const std::vector<uint8_t> topRow(kPixels.begin(), kPixels.begin() + 12);
    EXPECT_EQ(std::vector<uint8_t>(image->rgba.begin(), image->rgba.begin() + 12), bottomUp);
    EXPECT_EQ(std::vector<uint8_t>(image->rgba.begin() + 12, image->rgba.end()), topRow);
}

TEST_F(PngFileTest, AMissingFolderIsNotMadeAndAFolderIsNotOverwritten) {
    const std::filesystem::path nowhere = folder.root() / "missing" / "shot.png";
    EXPECT_FALSE(writePng(nowhere, 3, 2, kPixels, false));
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    EXPECT_FALSE(writePng(folder.root(), 3, 2, kPixels, false));
}

TEST_F(PngFileTest, PixelsThatDoNotFitTheSizeWriteNothing) {
    // The buffer has 24 bytes. 3 x 3 needs 36 and 2 x 2 needs 16. -3 x -2 also multiplies out to
    // 24, so comparing the byte count alone would accept it; the signs need their own check.
    for (const auto& [width, height] : {std::pair{3, 3}, std::pair{2, 2}, std::pair{0, 2}, std::pair{-3, -2}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_FALSE(writePng(file, width, height, kPixels, false));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(PngFileTest, WhatIsNotAReadablePngReadsAsNothing) {
    EXPECT_FALSE(readPng(file));
    std::ofstream(file) << "not a picture";
    EXPECT_FALSE(readPng(file));
    ASSERT_TRUE(writePng(file, 3, 2, kPixels, false));
    // Half a file still begins with a valid PNG signature, so reading must notice that the data
    // ends too early.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_FALSE(readPng(file));
}

}  // namespace
}  // namespace orbitra::test
