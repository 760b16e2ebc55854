#pragma once

#include <filesystem>

namespace orbitra {

// Writes the frame on screen to a PNG file; supplied by a renderer. Returns whether it was written.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual bool capturePng(const std::filesystem::path& file) = 0;
};

}  // namespace orbitra
