#pragma once

// The local application, network and game services: set by scripts and tests, every change
// reported to the engine's listener.

#include <filesystem>

#include "engine/ServiceContext.h"
#include "orbitra/Services.h"

namespace orbitra {

// Where the data lives and whether the game runs on the Android device, as given at start; the
// game's request to quit is a flag the runner or front end polls and acts on.
class LocalApplication : public Application {
public:
    LocalApplication(ServiceContext context, std::filesystem::path dataFolder, bool androidDevice)
        : context_(context), dataFolder_(std::move(dataFolder)), androidDevice_(androidDevice) {}

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // A headless option makes it true, so runs take the game's Android paths against the model.
    bool onAndroidDevice() const override { return androidDevice_; }

    void requestQuit() override;
    bool quitRequested() const { return quitRequested_; }

private:
    ServiceContext context_;
    std::filesystem::path dataFolder_;
    bool androidDevice_;
    bool quitRequested_ = false;
};

// Reachability as a script or test sets it; a local network until told otherwise. Changes are
// reported, reads are not (the game may ask every frame).
class LocalNetwork : public Network {
public:
    explicit LocalNetwork(ServiceContext context) : context_(context) {}

    Reachability reachability() const override { return reachability_; }
    void setReachability(Reachability reachability);

private:
    ServiceContext context_;
    Reachability reachability_ = Reachability::LocalNetwork;
};

// The local user as a script or test sets it: nobody signed in until then. Changes are reported.
class LocalGameServices : public GameServices {
public:
    explicit LocalGameServices(ServiceContext context) : context_(context) {}

    const GameUser& localUser() const override { return user_; }
    void setLocalUser(GameUser user);

private:
    ServiceContext context_;
    GameUser user_;
};

}  // namespace orbitra
