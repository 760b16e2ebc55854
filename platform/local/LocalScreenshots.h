#pragma once

// Screen captures into the data folder in their local form, through the renderer a front end
// plugs in.

#include <filesystem>
#include <string_view>

#include "engine/ServiceContext.h"
#include "orbitra/Services.h"

namespace orbitra {

class ScreenCapture;

// Without a renderer (headless) or a data folder every capture fails; either way it is reported.
class LocalScreenshots : public Screenshots {
public:
    LocalScreenshots(ServiceContext context, std::filesystem::path dataFolder)
        : context_(context), dataFolder_(std::move(dataFolder)) {}

    bool take(std::string_view fileName) override;
    std::string filePath(std::string_view fileName) const override { return pathOf(fileName).string(); }
    std::filesystem::path pathOf(std::string_view fileName) const { return dataFolder_ / fileName; }
    // The renderer's capture, owned by the front end; none fails every capture.
    void setCapture(ScreenCapture* capture) { capture_ = capture; }

private:
    ServiceContext context_;
    std::filesystem::path dataFolder_;
    ScreenCapture* capture_ = nullptr;
};

}  // namespace orbitra
