#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "automation/ScriptRunner.h"
#include "data/LoadPause.h"
#include "engine/Engine.h"
#include "math/Vec2.h"
#include "session/PlayerSession.h"
#include "session/ReplayViewing.h"
#include "setup/GameSetup.h"
#include "web/BrowserShareCapture.h"
#include "web/BrowserUrlOpener.h"
#include "web/BrowserVibrator.h"

namespace orbitra {
class AlSoundDevice;
class AssetLibrary;
class ClassRegistry;
class GlRenderer;
}  // namespace orbitra

namespace orbitra::web {

// What a script line gave: its answer (the runner's JSON lines) or the runner's error, and
// whether it still waits for frames (the answer then comes with orbitra_browser_frames_done).
struct CommandAnswer {
    std::string output;
    std::string error;
    bool waiting = false;
};

// The game in a browser page: the browser's animation frames drive it (emscripten's main loop),
// the player session runs the simulation in fixed frames of 1/60 s and the latest is drawn into
// the canvas by WebGL2. A hidden tab pauses the game.
// The page turns touches, clicks, keys and the tab's visibility into the calls below.
class WebGame {
public:
    // Needs the canvas's WebGL2 context current (the renderer's), the data folder mounted and
    // loaded.
    WebGame(const ClassRegistry& classes, const GameData& data, std::unique_ptr<GlRenderer> renderer,
            const std::string& dataFolder, std::ostream& err);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Runs the first frame, which builds the scene, and starts compiling what drawing it needs;
    // showFirstFrame draws it, without waiting for the driver once readyToDraw().
    void start();
    bool readyToDraw() const;
    // Bakes the glyphs the first picture shows until `pause` says stop; true once none is left.
    bool bakeFirstGlyphs(const LoadPause& pause);
    void showFirstFrame() { drawFrame(); }
    // One animation frame of the page at real time `now` (seconds). False once the game has ended.
    bool displayFrame(double now);

    // The canvas's size in pixels (its CSS size times the device pixel ratio).
    void resize(int width, int height);
    // A press at a canvas pixel (origin top-left); held: whether it stays down, for the pressed look.
    void press(Vec2 pixel);
    void hold(std::optional<Vec2> pixel) { held_ = pixel; }
    void tap();
    void back();
    // The tab shown or hidden: a hidden tab pauses the game (see PlayPause).
    void focus(bool focused);

    // One line of the runner's script language.
    CommandAnswer command(std::string_view line);

    // Shows the replay given in the page's address (#replay=COMPACT) instead of the game until it
    // ends or the back key stops it; one that is refused is a note on screen.
    void watch(std::string_view compact);
    // "none", "playing", "over" or "refused", for the page's tests.
    std::string replayState() const;

private:
    // Shows the replay being watched at real time `now`, and comes back to the game after it.
    void showReplay(double now);
    void stopReplay();
    void startSound();
    void stepFrames(int count);
    void runFrame(bool drawn);
    void drawFrame();
    void afterFrame();
    void spendScriptFrames(long long count);
    // Frames of a script that pass while the game is paused.
    void passScriptFrames(int count);
    std::string takeScriptOutput();
    std::optional<Vec2> heldCanvasPoint() const;

    const ClassRegistry* classes_;
    const GameData* data_;
    session::PlayerSession session_;
    Engine& engine_;
    std::unique_ptr<GlRenderer> renderer_;
    const AssetLibrary* assets_;
    std::ostream* err_;
    std::unique_ptr<AlSoundDevice> sound_;
    BrowserUrlOpener urlOpener_;
    BrowserVibrator vibrator_;
    std::unique_ptr<BrowserShareCapture> share_;
    std::ostringstream scriptOut_;
    ScriptRunner script_;
    int width_ = 720;
    int height_ = 1280;
    std::optional<Vec2> held_;
    std::optional<session::ReplayViewing> viewing_;
    bool drawInFrame_ = false;
    double now_ = 0.0;
    // Frames the last script command still waits for.
    long long scriptFramesOwed_ = 0;
    bool ended_ = false;
};

}  // namespace orbitra::web
