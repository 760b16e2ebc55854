#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/AssetLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/ClassRegistry.h"
#include "platform/store/SettingsStore.h"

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
