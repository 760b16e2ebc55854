/*
 * Runs the game in frames of fixed length and ties the world, input, timers, routines, settings
 * and listener together. Each runFrame first makes a requested scene change, then steps the parts
 * in a set order, renders, and finishes with the end-of-frame routines. Time is worked out from
 * the frame number, not from a clock.
 */
#include "engine/Engine.h"

#include "orbitra/EngineError.h"
#include "store/SettingsStore.h"

namespace orbitra {

namespace {

float frameTimeFor(int fps) {
    if (fps <= 0 || fps > 1000) {
        throw EngineError("frame rate must be between 1 and 1000 frames a second, not " + std::to_string(fps));
    }
    return 1.0f / static_cast<float>(fps);
}

}  // namespace

// frame_ starts one short because runFrame counts up first: with firstFrame 1 it starts at 0, and
// the first frame run is number 1.
Engine::Engine(const ClassRegistry& classes, const AssetLibrary& assets, SettingsStore& settings, Services& services,
               EngineConfig config)
    : classes_(&classes),
      assets_(&assets),
      settings_(&settings),
      config_(config),
      random_(config.seed),
      audio_(listener_),
      services_(&services),
      frame_(config.firstFrame - 1),
      time_(static_cast<double>(frame_) / static_cast<double>(config.fps)),
      deltaTime_(frameTimeFor(config.fps)),
      world_(*this) {}

Engine::~Engine() {
    routines_.clear();
    world_.destroyAll();
}

// Only notes the request; the running scene stays until the next applySceneChange. A second call
// before then replaces the first, and an unknown name throws without touching it.
void Engine::loadScene(std::string_view name) {
    if (assets_->scene(name) == nullptr) {
        throw EngineError("there is no scene '" + std::string(name) + "'");
    }
    pendingScene_ = name;
    sceneRequested_ = true;
}

void Engine::applySceneChange() {
    if (!sceneRequested_) {
        return;
    }
    // Cleared before the work, so a request made while the new scene is being built stands and is
    // served on the next frame.
    sceneRequested_ = false;
    if (observer_ != nullptr) {
        observer_->sceneStarting(*this);
    }
    routines_.clear();
    timers_.clear();
    contacts_.clearContacts();
    world_.destroyAll();
    sceneName_ = pendingScene_;
    ++sceneLoads_;
    world_.buildScene(*assets_->scene(sceneName_));
    listener_->sceneLoaded(sceneName_);
}

void Engine::runFrame() {
    // The frame number counts the frame being run, so a scene built in phase 1 belongs to it;
    // time only advances in phase 2.
    ++frame_;
    audio_.beginFrame();
    applySceneChange();
    // Divided afresh each frame rather than summed, so rounding errors do not build up: frame 90
    // at 60 fps is 1.5 seconds.
    time_ = static_cast<double>(frame_) / static_cast<double>(config_.fps);
    world_.startPending();
    input_.process(*this);
    contacts_.step(world_);
    world_.updateBehaviours();
    world_.advanceAnimations(deltaTime_);
    timers_.runDue(time_);
    routines_.resumeDue(frame_, time_);
    settle_.observe(world_, time_);
    if (render_) {
        render_();
    }
    routines_.resumeEndOfFrame(frame_, time_);
    world_.reclaim();
    if (observer_ != nullptr) {
        observer_->frameEnded(*this);
    }
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runFrame();
    }
}

int32_t Engine::readSetting(std::string_view key) const { return settings_->get(key); }

void Engine::writeSetting(std::string_view key, int32_t value) {
    settings_->set(key, value);
    listener_->settingWritten(key, value);
}

void Engine::beginSettingsBatch() { settings_->beginBatch(); }

void Engine::endSettingsBatch() { settings_->endBatch(); }

void Engine::callBinding(const Binding& binding) {
    const ClassInfo* cls = classes_->find(binding.className);
    const OperationInfo* operation = cls != nullptr ? cls->findOperation(binding.operation) : nullptr;
    // An unknown class and an unknown operation both end here, so past this check cls is not null
    // either.
    if (operation == nullptr) {
        listener_->warning("no operation " + binding.className + "." + binding.operation);
        return;
    }
    Behaviour* target = world_.findFirst(cls->id);
    if (target == nullptr) {
        listener_->warning("no live " + binding.className + " for " + binding.className + "." + binding.operation);
        return;
    }
    operation->call(*target);
}

// Null brings back the default listener, so the calls through listener_ need no null check, unlike
// those through observer_.
void Engine::setListener(EngineListener* listener) { listener_ = listener != nullptr ? listener : &defaultListener_; }

Engine& engineOf(const Behaviour& behaviour) { return behaviour.gameObject().world().engine(); }

}  // namespace orbitra
