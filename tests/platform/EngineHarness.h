#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/AssetLibrary.h"
#include "engine/Engine.h"
#include "local/LocalEngine.h"
#include "orbitra/ClassRegistry.h"
#include "store/SettingsStore.h"

namespace orbitra::test {

// An engine over an in-memory store and the local services, with the given classes registered and
// scenes added before it starts.
struct EngineHarness {
    ClassRegistry classes;
    AssetLibrary assets;
    SettingsStore settings{std::filesystem::path{}};
    std::unique_ptr<LocalEngine> local;
    // The running engine; none until started and once stopped.
    Engine* engine = nullptr;

    template <class... T>
    void registerClasses() {
        (classes.add<T>(), ...);
    }
    Engine& start(EngineConfig config = {}, const ServiceOptions& services = {}) {
        stop();
        local = std::make_unique<LocalEngine>(classes, assets, settings, config, services);
        engine = &local->engine();
        return *engine;
    }
    void stop() {
        engine = nullptr;
        local.reset();
    }
    LocalServices& services() { return local->services(); }
    World& world() { return engine->world(); }
};

// A shared log that test behaviours append to, cleared by each test.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace orbitra::test
