#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "automation/ScriptRunner.h"
#include "automation/TraceWriter.h"
#include "desktop/DesktopOptions.h"
#include "desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "local/ProcessUrlOpener.h"
#include "session/PlayerSession.h"
#include "session/ReplayViewing.h"
#include "setup/GameSetup.h"

namespace orbitra {
class AlSoundDevice;
class ClassRegistry;
class GlRenderer;
}  // namespace orbitra

namespace orbitra::desktop {

// The game in a window: a person plays it, or a script drives it in real time. The player session
// runs the simulation in fixed frames of 1/60 s; the window draws the latest and plays what each
// frame asked for. A minimised or unfocused window pauses the game.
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
    // Shows a replay at real speed with the badge, or its refusal as a note, until it has ended and
    // its last picture has stood a moment, the back key stops it or the window closes. Returns 0
    // when it played, 2 when it was refused.
    int watch(session::ReplayViewing& viewing);
    Engine& engine() { return session_.engine(); }
    // When the first picture reached the screen.
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt() const { return firstFrameAt_; }
    // Draws the current state and shows it; the time spent drawing (GL finished) is returned.
    double drawFrame();
    // Draws a world with the front end's overlay over it and shows it.
    template <class Overlay>
    double drawPicture(World& world, double time, std::optional<Vec2> held, Overlay overlay);

private:
    void handle(const WindowEvent& event);
    // A minimised window hides the game; restored with the focus, it shows it again.
    void followMinimised();
    void stepFrames(int count);
    // Waits out a drawn script frame's time and reads the window's events.
    void paceScriptFrame(double& deadline);
    void afterFrame();
    // The world's canvas takes the window's shape.
    void fitCanvas();
    void writePendingScreenshot();
    void addScreenshotCommand(ScriptRunner& runner);
    std::optional<Vec2> heldCanvasPoint() const;

    // Plays the run the player asked to watch, if any, and comes back to the game.
    void watchAskedRun();

    DesktopOptions options_;
    const ClassRegistry* classes_;
    const GameData* data_;
    std::ostream* out_;
    std::ostream* err_;
    DesktopWindow window_;
    session::PlayerSession session_;
    Engine& engine_;
    TraceWriter trace_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<AlSoundDevice> sound_;
    ProcessUrlOpener urlOpener_;
    std::optional<std::filesystem::path> pendingScreenshot_;
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt_;
    bool drawInFrame_ = false;
    // From the window's focus events; a window starts with the focus.
    bool focused_ = true;
};

}  // namespace orbitra::desktop
