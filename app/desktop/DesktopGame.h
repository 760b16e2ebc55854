#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "automation/ScriptRunner.h"
#include "automation/TraceWriter.h"
#include "desktop/AdCard.h"
#include "desktop/DesktopOptions.h"
#include "desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "engine/FixedStepClock.h"
#include "local/LocalEngine.h"
#include "local/ProcessUrlOpener.h"
#include "setup/GameSetup.h"
#include "store/SettingsStore.h"
#include "ui/Fonts.h"

namespace orbitra {
class AlSoundDevice;
class ClassRegistry;
class GlRenderer;
}  // namespace orbitra

namespace orbitra::desktop {

// The game in a window: a person plays it, or a script drives it in real time. The simulation
// runs in fixed frames of 1/60 s; the window draws the latest and plays what each frame asked for.
class DesktopGame {
public:
    // The script command the window adds to the runner's.
    static constexpr CommandHelp kScreenshotCommand{"screenshot FILE", "write the next drawn frame as a PNG"};

    DesktopGame(const DesktopOptions& options, const ClassRegistry& classes, const GameData& data, std::ostream& out,
                std::ostream& err);
    ~DesktopGame();

    // Runs and draws the first frame, which builds the scene.
    void start();
    // Plays until the window closes or the game quits. Returns the exit status.
    int play();
    // Carries out the options' script, drawing every frame. Returns the runner's exit status.
    int runScript(std::istream& standardInput);
    Engine& engine() { return engine_; }
    // When the first picture reached the screen.
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt() const { return firstFrameAt_; }
    // Draws the current state and shows it; the time spent drawing (GL finished) is returned.
    double drawFrame();

private:
    void handle(const WindowEvent& event);
    void stepFrames(int count);
    void afterFrame();
    // The world's canvas takes the window's shape.
    void fitCanvas();
    void writePendingScreenshot();
    void addScreenshotCommand(ScriptRunner& runner);
    std::optional<Vec2> heldCanvasPoint() const;

    DesktopOptions options_;
    std::ostream* out_;
    std::ostream* err_;
    // Baked on another thread while the window opens: both take a while, and neither needs the other.
    std::future<Fonts> fonts_;
    DesktopWindow window_;
    SettingsStore settings_;
    LocalEngine local_;
    Engine& engine_;
    TraceWriter trace_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<AlSoundDevice> sound_;
    AdCard card_;
    ProcessUrlOpener urlOpener_;
    FixedStepClock clock_;
    std::optional<std::filesystem::path> pendingScreenshot_;
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt_;
    bool drawInFrame_ = false;
};

}  // namespace orbitra::desktop
