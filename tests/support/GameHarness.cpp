// The shared set-up, lookups and inputs of the game's tests.

#include "support/GameHarness.h"

#include "GameClasses.h"
#include "data/AssetLoader.h"
#include "support/ProcessStartFields.h"
#include "ui/UiSystem.h"

namespace orbitra::test {

// Only builds the path, for example area "ui" gives ui/assets under the tests folder; the loading
// waits for SetUp.
GameHarness::GameHarness(std::string_view area) : folder_(std::filesystem::path(ORBITRA_TESTS_DIR) / area / "assets") {}

// The registry is filled before the assets are loaded against it. No engine is made here, so a
// test calls makeEngine or play before anything that needs one.
void GameHarness::SetUp() {
    restoreProcessStartFields();
    game::registerGameClasses(classes);
    assets = loadAssets(folder_, classes);
}

void GameHarness::TearDown() {
    // The engine goes first: its last reports reach listeners the test owns.
    local_.reset();
    // Comes after the engine is gone, so nothing it does while closing can alter the fields left
    // for the next test.
    restoreProcessStartFields();
}

Engine& GameHarness::makeEngine(EngineConfig config) {
    // The old engine must go first: the assignment below would otherwise build the new one while
    // the old still used the same settings and class-level fields. References taken from the
    // earlier engine end here.
    local_.reset();
    local_ = std::make_unique<LocalEngine>(classes, assets, settings, config);
    return local_->engine();
}

void GameHarness::enter(std::string_view scene) {
    engine().loadScene(scene);
    engine().runFrame();
}

Engine& GameHarness::play(std::string_view scene, EngineConfig config) {
    makeEngine(config);
    enter(scene);
    return engine();
}

Engine& GameHarness::engine() { return running().engine(); }

LocalServices& GameHarness::services() { return running().services(); }

// The one way to the engine and its services, so a helper used too early throws instead of
// following a null pointer.
LocalEngine& GameHarness::running() {
    if (local_ == nullptr) {
        throw EngineError("the test has not made its engine yet");
    }
    return *local_;
}

GameObject& GameHarness::object(std::string_view name) {
    GameObject* found = find(name);
    if (found == nullptr) {
        throw EngineError("no live object named '" + std::string(name) + "'");
    }
    return *found;
}

int GameHarness::copiesOf(std::string_view prefab) {
    const PrefabDesc* description = assets.prefab(prefab);
    int count = 0;
    for (const GameObject* live : world().objects()) {
        // Copies are matched by the address of their prefab description, and objects no longer
        // alive but still listed are left out.
        count += live->alive() && live->prefab() == description ? 1 : 0;
    }
    return count;
}

GameObject& GameHarness::instantiate(std::string_view prefab, Vec3 position, Quat rotation) {
    const PrefabDesc* description = assets.prefab(prefab);
    if (description == nullptr) {
        throw EngineError("the test assets have no prefab '" + std::string(prefab) + "'");
    }
    return world().instantiate(*description, position, rotation);
}

void GameHarness::tap() {
    engine().input().queueTouch();
    engine().runFrame();
}

void GameHarness::press(std::string_view operation) {
    // Looks the button up by what it does, where pressButton goes by the object's name. The search
    // happens now, before the frame that handles the press.
    Button* target = UiSystem(world()).buttonBoundTo(operation);
    if (target == nullptr) {
        throw EngineError("no active button bound to " + std::string(operation));
    }
    engine().input().queueButton(*target);
    engine().runFrame();
}

void GameHarness::pressButton(std::string_view name) {
    engine().input().queueButton(button(name));
    engine().runFrame();
}

void GameHarness::call(std::string className, std::string operation) {
    engine().input().queueCall({std::move(className), std::move(operation)});
    engine().runFrame();
}

}  // namespace orbitra::test
