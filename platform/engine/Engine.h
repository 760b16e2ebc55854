#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "audio/AudioSystem.h"
#include "behaviour/RoutineScheduler.h"
#include "behaviour/TimerQueue.h"
#include "data/AssetLibrary.h"
#include "engine/EngineListener.h"
#include "engine/Input.h"
#include "engine/InputObserver.h"
#include "orbitra/BuildConfig.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/Random.h"
#include "physics/ContactSystem.h"
#include "scene/World.h"
#include "ui/ButtonSettle.h"

namespace orbitra {

class Behaviour;
class Services;
class SettingsStore;
struct Binding;

struct EngineConfig {
    int fps = 60;
    uint64_t seed = 1;
    // The number of the engine's first frame: a replay goes on from the frame its run started at,
    // so that the engine's time (frame / fps) is the same to the last bit.
    uint64_t firstFrame = 1;
};

// Runs the game one fixed-length frame at a time, in the engine's frame order:
//  1 scene change   2 time   3 creation steps   4 input   5 contacts   6 frame steps (then clips)
//  7 delayed calls   8 routines   9 buttons on screen noted, render, end-of-frame routines
//  10 reclaim destroyed objects
//
// The platform services come from whoever runs the engine (the runner, a front end, a test), which
// keeps them alive for as long as the engine: objects may still call them as they are destroyed.
class Engine {
public:
    Engine(const ClassRegistry& classes, const AssetLibrary& assets, SettingsStore& settings, Services& services,
           EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void runFrame();
    void runFrames(int count);
    // Destroys everything and builds the named scene at the start of the next frame.
    void loadScene(std::string_view name);

    uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    int fps() const { return config_.fps; }
    // Number of scene loads so far, and the scene last built.
    int sceneLoads() const { return sceneLoads_; }
    const std::string& sceneName() const { return sceneName_; }

    World& world() { return world_; }
    const World& world() const { return world_; }
    const ClassRegistry& classes() const { return *classes_; }
    const AssetLibrary& assets() const { return *assets_; }
    Random& random() { return random_; }
    const Random& random() const { return random_; }
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    ContactSystem& contacts() { return contacts_; }
    AudioSystem& audio() { return audio_; }
    Input& input() { return input_; }
    // Which buttons have been on screen long enough to take a finger's press.
    ButtonSettle& buttonSettle() { return settle_; }
    const ButtonSettle& buttonSettle() const { return settle_; }
    // The platform services the game calls, as given at construction.
    Services& services() { return *services_; }

    // The configuration values of the build (store and social addresses, ad identifiers).
    const BuildConfig& buildConfig() const { return buildConfig_; }
    void setBuildConfig(BuildConfig config) { buildConfig_ = std::move(config); }

    int32_t readSetting(std::string_view key) const;
    void writeSetting(std::string_view key, int32_t value);
    // Writes until the matching end reach the disk as one (SettingsStore::beginBatch).
    void beginSettingsBatch();
    void endSettingsBatch();

    // Runs a control's binding on the scene's single live instance of its class.
    void callBinding(const Binding& binding);

    void setListener(EngineListener* listener);
    // Who hears of the scene builds and the input the game receives (a replay recorder); none by default.
    void setInputObserver(InputObserver* observer) { observer_ = observer; }
    InputObserver* inputObserver() const { return observer_; }
    EngineListener& listener() { return *listener_; }
    // Front ends draw here (phase 9); headless runs leave it empty.
    void setRenderer(std::function<void()> render) { render_ = std::move(render); }

private:
    void applySceneChange();

    const ClassRegistry* classes_;
    const AssetLibrary* assets_;
    SettingsStore* settings_;
    EngineConfig config_;
    EngineListener defaultListener_;
    EngineListener* listener_ = &defaultListener_;
    InputObserver* observer_ = nullptr;
    Random random_;
    TimerQueue timers_;
    RoutineScheduler routines_;
    ContactSystem contacts_;
    AudioSystem audio_;
    Input input_;
    ButtonSettle settle_;
    Services* services_;
    BuildConfig buildConfig_;
    std::function<void()> render_;
    std::string pendingScene_;
    bool sceneRequested_ = false;
    std::string sceneName_;
    int sceneLoads_ = 0;
    uint64_t frame_ = 0;
    double time_ = 0.0;
    float deltaTime_;
    // Last, so it is torn down while the systems its objects use still exist.
    World world_;
};

// The engine a behaviour runs in, for the engine's own code, tools and tests. Game code reaches
// the engine only through the behaviour's own calls.
Engine& engineOf(const Behaviour& behaviour);

}  // namespace orbitra
