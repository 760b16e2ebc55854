#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/AssetLibrary.h"
#include "engine/Engine.h"
#include "orbitra/ClassRegistry.h"
#include "store/SettingsStore.h"

namespace orbitra::test {

// An engine over an in-memory store, with the given classes registered and scenes added before it starts.
struct EngineHarness {
    ClassRegistry classes;
    AssetLibrary assets;
    SettingsStore settings{std::filesystem::path{}};
    std::unique_ptr<Engine> engine;

    template <class... T>
    void registerClasses() {
        (classes.add<T>(), ...);
    }
    Engine& start(EngineConfig config = {}) {
        engine = std::make_unique<Engine>(classes, assets, settings, config);
        return *engine;
    }
    World& world() { return engine->world(); }
};

// A shared log that test behaviours append to, cleared by each test.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace orbitra::test
