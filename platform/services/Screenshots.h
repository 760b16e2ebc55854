#pragma once

#include <filesystem>
#include <string_view>

#include "services/ServiceContext.h"

namespace orbitra {

class ScreenCapture;

// Screen captures into the data folder, through the renderer's capture. Without a renderer
// (headless) or a data folder every capture fails; either way it is reported.
class Screenshots {
public:
    Screenshots(ServiceContext context, std::filesystem::path dataFolder)
        : context_(context), dataFolder_(std::move(dataFolder)) {}

    // Captures the screen now to `fileName` in the data folder; the name must be a plain file
    // name ending in ".png" (no folders). Returns whether the file was written.
    bool take(std::string_view fileName);
    std::filesystem::path pathOf(std::string_view fileName) const { return dataFolder_ / fileName; }
    // The renderer's capture, owned by the front end; none fails every capture.
    void setCapture(ScreenCapture* capture) { capture_ = capture; }

private:
    ServiceContext context_;
    std::filesystem::path dataFolder_;
    ScreenCapture* capture_ = nullptr;
};

}  // namespace orbitra
