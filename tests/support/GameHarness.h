#pragma once

// The base of the game's tests: the game's classes, a test assets folder loaded by the game's own
// loader (so its scenes are checked as the game's data is), an in-memory store, and an engine run
// frame by frame at a fixed frame time; with the lookups and the inputs the game's tests share.
// Every test starts with the class-level fields as the process started.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/AssetLibrary.h"
#include "engine/Engine.h"
#include "local/LocalEngine.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/EngineError.h"
#include "orbitra/Ui.h"
#include "scene/World.h"
#include "store/SettingsStore.h"

namespace orbitra::test {

class GameHarness : public ::testing::Test {
protected:
    // `area` names the folder of test data: tests/AREA/assets.
    explicit GameHarness(std::string_view area);

    void SetUp() override;
    void TearDown() override;

    // A fresh engine over the same store (it carries over, as it does between launches).
    Engine& makeEngine(EngineConfig config = {});
    // Loads the scene and runs the first frame, in which it is built and its creation steps run.
    void enter(std::string_view scene);
    Engine& play(std::string_view scene, EngineConfig config = {});

    Engine& engine();
    // The local services of the running engine, as scripts set them up.
    LocalServices& services();
    World& world() { return engine().world(); }

    // The live object of that name, or nullptr.
    GameObject* find(std::string_view name) { return world().findByName(name); }
    // The live object of that name; throws EngineError when there is none.
    GameObject& object(std::string_view name);
    // The component of that type on the named object; throws EngineError when it has none.
    template <class T>
    T& componentOf(std::string_view name);
    // The scene's live instance of the class; throws EngineError when there is none.
    template <class T>
    T& the();
    bool active(std::string_view name) { return object(name).activeSelf(); }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    TextLabel& label(std::string_view name) { return componentOf<TextLabel>(name); }
    std::string text(std::string_view name) { return label(name).text; }
    Button& button(std::string_view name) { return componentOf<Button>(name); }
    int32_t stored(std::string_view key) const { return settings.get(key); }
    // The live copies of the prefab.
    int copiesOf(std::string_view prefab);
    GameObject& instantiate(std::string_view prefab, Vec3 position, Quat rotation = Quat::identity());

    void frames(int count) { engine().runFrames(count); }
    int framesOf(double seconds) { return static_cast<int>(std::lround(seconds * engine().fps())); }
    void seconds(double s) { frames(framesOf(s)); }

    // One press of the topmost active touch area, handled in the next frame, as a finger would.
    void tap();
    // The press of the first active button bound to the operation (its name alone), in the next frame.
    void press(std::string_view operation);
    // A finger on the named object's button, in the next frame.
    void pressButton(std::string_view name);
    // A registered operation of the scene's instance of the class, run in the next frame's input phase.
    void call(std::string className, std::string operation);

    ClassRegistry classes;
    AssetLibrary assets;
    SettingsStore settings{std::filesystem::path{}};

private:
    LocalEngine& running();

    std::filesystem::path folder_;
    std::unique_ptr<LocalEngine> local_;
};

template <class T>
T& GameHarness::componentOf(std::string_view name) {
    T* found = object(name).getComponent<T>();
    if (found == nullptr) {
        throw EngineError("the object '" + std::string(name) + "' has no " + T::kTypeName);
    }
    return *found;
}

template <class T>
T& GameHarness::the() {
    T* found = world().findObjectOfType<T>();
    if (found == nullptr) {
        throw EngineError(std::string("the scene has no live ") + T::kTypeName);
    }
    return *found;
}

}  // namespace orbitra::test
