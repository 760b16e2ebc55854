#pragma once

#include <filesystem>

#include "render/ScreenCapture.h"

namespace orbitra {

// The game's screen capture in a browser: the renderer writes the PNG into the data folder, then
// the page hands it to the browser's share sheet, or downloads it where there is none.
class BrowserShareCapture : public ScreenCapture {
public:
    explicit BrowserShareCapture(ScreenCapture& renderer) : renderer_(&renderer) {}

    bool capturePng(const std::filesystem::path& file) override;

private:
    ScreenCapture* renderer_;
};

}  // namespace orbitra
