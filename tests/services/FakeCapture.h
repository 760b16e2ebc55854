#pragma once

// A renderer's capture for tests: it writes nothing, remembers where it was asked to write and
// answers as told.

#include <filesystem>
#include <vector>

#include "render/ScreenCapture.h"

namespace orbitra::test {

struct FakeCapture : ScreenCapture {
    std::vector<std::filesystem::path> files;
    bool succeeds = true;
    bool capturePng(const std::filesystem::path& file) override {
        files.push_back(file);
        return succeeds;
    }
};

}  // namespace orbitra::test
