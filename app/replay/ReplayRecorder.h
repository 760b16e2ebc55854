#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/InputObserver.h"
#include "local/LocalAds.h"
#include "replay/Replay.h"
#include "tools/RunWatch.h"

namespace orbitra {
class ClassRegistry;
class Engine;
class SettingsStore;
}  // namespace orbitra

namespace orbitra::replay {

// Records a person's runs as replays: at each scene build it notes where the run starts (the
// frame, the generator's state, the settings, the class-level fields), then every input the game
// receives and every advertisement card's close, and hands the replay on when the run ends (a
// result card comes up, or the scene is built again under a run, as the continue countdown does).
// A scene in which no run started gives none. It also stands between the game's advertisement
// services and the card, to hear how each card closed. Whoever runs the engine attaches it
// (Engine::setInputObserver) and detaches it.
class ReplayRecorder : public InputObserver, public AdPresenter {
public:
    using RunEnded = std::function<void(const Replay&)>;

    ReplayRecorder(Engine& engine, const SettingsStore& settings, Reachability net, AdPresenter& card,
                   std::string gameVersion, RunEnded runEnded);
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void sceneStarting(const Engine& engine) override;
    void touched(const Engine& engine) override;
    void pressed(const Engine& engine, const Binding& binding) override;
    void keyWentDown(const Engine& engine, int keyCode) override;
    void focusChanged(const Engine& engine, bool focused) override;
    void frameEnded(const Engine& engine) override;

    void present(const AdCardRequest& request, std::function<void(bool skipped)> done) override;

private:
    void add(ReplayInput input);
    void finish(uint64_t lastFrame);

    Engine* engine_;
    const SettingsStore* settings_;
    Reachability net_;
    AdPresenter* card_;
    std::string gameVersion_;
    RunEnded runEnded_;
    // The run being recorded, from its scene's build; none before the first and after its end.
    std::optional<Replay> run_;
    tools::RunWatch watch_;
};

}  // namespace orbitra::replay
