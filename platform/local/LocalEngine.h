#pragma once

// An engine over the local platform services: how the runner, the window, the tools and the tests
// run the game.

#include "engine/Engine.h"
#include "local/LocalServices.h"
#include "local/PlayPause.h"

namespace orbitra {

// The services are made first, so they outlive the engine, whose objects may still call them as
// they are destroyed; they report to and deliver through the engine made just after them.
class LocalEngine {
public:
    LocalEngine(const ClassRegistry& classes, const AssetLibrary& assets, SettingsStore& settings,
                EngineConfig config = {}, const ServiceOptions& services = {});
    LocalEngine(const LocalEngine&) = delete;
    LocalEngine& operator=(const LocalEngine&) = delete;

    Engine& engine() { return engine_; }
    LocalServices& services() { return services_; }
    // Whether the player can see the game; a front end or the runner's hide and show tell it.
    PlayPause& pause() { return pause_; }
    const PlayPause& pause() const { return pause_; }

private:
    LocalServices services_;
    Engine engine_;
    PlayPause pause_;
};

}  // namespace orbitra
