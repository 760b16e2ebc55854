#pragma once

#include <filesystem>

#include "services/ServiceContext.h"
#include "services/ServiceOptions.h"

namespace orbitra {

// The application as the game sees it: where its data lives, whether it runs on the Android
// device, and its request to quit, which the runner or front end polls and acts on.
class Application {
public:
    Application(ServiceContext context, const ServiceOptions& options)
        : context_(context), dataFolder_(options.dataFolder), androidDevice_(options.androidDevice) {}

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // False on desktop and web; a headless option makes it true.
    bool onAndroidDevice() const { return androidDevice_; }

    void requestQuit();
    bool quitRequested() const { return quitRequested_; }

private:
    ServiceContext context_;
    std::filesystem::path dataFolder_;
    bool androidDevice_;
    bool quitRequested_ = false;
};

}  // namespace orbitra
