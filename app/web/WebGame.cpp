/*
 * Joins the player session, the renderer, sound, scripts and replays to the page's animation
 * frames. Each displayFrame either advances a watched replay or asks the session how many fixed
 * frames are due, runs them and draws the last from inside the engine's render callback. While the
 * session is held nothing is simulated, and the picture is drawn directly. A script command that
 * needs frames leaves a count owed, which later frames pay off before its output goes to the page.
 * start must run before the first picture is drawn, as it builds the scene.
 */
#include "web/WebGame.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "al/AlSoundDevice.h"
#include "gl/GlRenderer.h"
#include "gl/GlUiRenderer.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "ui/CanvasViewport.h"
#include "web/BrowserCalls.h"

namespace orbitra::web {

namespace {

HeadlessOptions personOptions(const std::string& dataFolder) {
    HeadlessOptions options;
    options.dataDir = dataFolder;
    return options;
}

}  // namespace

// The initializers rely on the order of the members: engine_ refers into session_, script_ writes
// to scriptOut_, and share_ takes the renderer from the member, because the parameter is empty
// once moved from.
WebGame::WebGame(const ClassRegistry& classes, const GameData& data, std::unique_ptr<GlRenderer> renderer,
                 const std::string& dataFolder, std::ostream& err)
    : classes_(&classes),
      data_(&data),
      session_(classes, data, personOptions(dataFolder), err),
      engine_(session_.engine()),
      renderer_(std::move(renderer)),
      assets_(&data.assets),
      err_(&err),
      share_(std::make_unique<BrowserShareCapture>(*renderer_)),
      script_(session_.local(), scriptOut_) {
    session_.settings().setWrittenHook([] { orbitra_browser_flush_storage(); });
    // A person plays, as in the window, with pages in a new tab and shares through the browser;
    // and the phone buzzes at a hit, a cleared level and a purchase.
    session_.letAPersonPlay(urlOpener_);
    session_.local().services().haptics().setVibrator(&vibrator_);
    session_.local().services().screenshots().setCapture(share_.get());
    // The engine calls this in each frame's render phase; the flag lets frames that are merely
    // catching up pass undrawn.
    engine_.setRenderer([this] {
        if (drawInFrame_) {
            drawFrame();
        }
    });
    script_.setFrameSpender([this](long long count) { spendScriptFrames(count); });
}

// The session outlives share_ and vibrator_, which are declared after it and so destroyed first.
// Its services must let go of both pointers before that.
WebGame::~WebGame() {
    session_.local().services().screenshots().setCapture(nullptr);
    session_.local().services().haptics().setVibrator(nullptr);
}

void WebGame::start() {
    runFrame(false);
    renderer_->prepare(engine_.world(), CanvasViewport(width_, height_));
}

bool WebGame::readyToDraw() const { return renderer_->ready(); }

bool WebGame::bakeFirstGlyphs(const LoadPause& pause) {
    return renderer_->ui().bakeGlyphsShown(engine_.world(), pause);
}

bool WebGame::displayFrame(double now) {
    if (ended_) {
        return false;
    }
    // Kept for drawFrame, which the engine's callback reaches without a time to pass along.
    now_ = now;
    // The session is not asked for frames during a replay, so the game stands still and a waiting
    // script command keeps its count.
    if (viewing_) {
        showReplay(now);
        return true;
    }
    const session::PlayerSession::FramesDue due = session_.framesDue(now);
    if (sound_) {
        sound_->setPaused(session_.paused());
    }
    // No frame runs here, so the render callback cannot draw. The idle frames still count for a
    // script, which would otherwise wait as long as the game is held.
    if (session_.held()) {
        drawFrame();
        passScriptFrames(due.idle);
    } else {
        stepFrames(due.run);
        // The request is taken after the due frames have run; the replay is first shown on the
        // next animation frame.
        if (std::optional<replay::Replay> run = session_.takeWatchRequest()) {
            viewing_.emplace(*classes_, *data_, std::move(*run));
        }
    }
    if (session_.local().services().application().quitRequested()) {
        // A page cannot close its tab: the game ends and the page says so.
        ended_ = true;
        orbitra_browser_ended("");
    }
    return !ended_;
}

// Only the latest frame is drawn.
void WebGame::stepFrames(int count) {
    // With 3 frames due, all 3 are simulated and the third is drawn; with 0 due, nothing runs or
    // is drawn.
    for (int i = 0; i < count; ++i) {
        runFrame(i + 1 == count);
    }
}

// A frame that is drawn is drawn in its render phase.
void WebGame::runFrame(bool drawn) {
    drawInFrame_ = drawn;
    // resize merely stores the new size, so the world gets its canvas height here, before the
    // frame is simulated.
    engine_.world().setCanvasHeight(CanvasViewport(width_, height_).canvasHeight());
    engine_.runFrame();
    afterFrame();
    drawInFrame_ = false;
}

void WebGame::afterFrame() {
    if (sound_) {
        sound_->play(engine_.audio());
    }
    // The first test keeps the count from going below zero. With 2 frames owed, the second one
    // brings it to 0 and sends the output, once.
    if (scriptFramesOwed_ > 0 && --scriptFramesOwed_ == 0) {
        orbitra_browser_frames_done(takeScriptOutput().c_str());
    }
}

void WebGame::drawFrame() {
    const CanvasViewport viewport(width_, height_);
    // Set again because drawFrame is also called outside runFrame, for the first picture and while
    // held, when the size may have changed since the last frame.
    engine_.world().setCanvasHeight(viewport.canvasHeight());
    renderer_->draw(engine_.world(), engine_.time(), viewport, heldCanvasPoint());
    session_.drawOverlay(renderer_->ui(), now_);
    renderer_->present(viewport, width_, height_);
}

void WebGame::watch(std::string_view compact) {
    try {
        const replay::ReplayMaker here = replay::ReplayMaker::here(data_->assets);
        viewing_.emplace(*classes_, *data_,
                         replay::ReplayFile::read(replay::ReplayFile::uncompact(compact), here, *classes_));
    } catch (const replay::ReplayError& error) {
        *err_ << "orbitra: the replay in the address: " << error.what() << '\n';
        // A refused replay still becomes a viewing, one that carries the message, so showReplay
        // displays and ends it like any other.
        viewing_.emplace(error.what());
    }
}

std::string WebGame::replayState() const {
    if (!viewing_) {
        return "none";
    }
    return viewing_->refused() ? "refused" : (viewing_->over() ? "over" : "playing");
}

void WebGame::showReplay(double now) {
    viewing_->advance(now, [this](Engine& engine) {
        if (sound_) {
            sound_->play(engine.audio());
        }
    });
    // A viewing without an engine has no world of its own, so the game's world is drawn beneath
    // its overlay.
    Engine& shown = viewing_->engine() != nullptr ? *viewing_->engine() : engine_;
    const CanvasViewport viewport(width_, height_);
    shown.world().setCanvasHeight(viewport.canvasHeight());
    renderer_->draw(shown.world(), shown.time(), viewport, std::nullopt);
    viewing_->drawOverlay(renderer_->ui());
    renderer_->present(viewport, width_, height_);
    // Checked last, because stopReplay destroys the viewing and, with it, the engine that was just
    // drawn.
    if (viewing_->shownLongEnough(now)) {
        stopReplay();
    }
}

void WebGame::stopReplay() {
    viewing_.reset();
    session_.resumeAfterReplay();
}

void WebGame::resize(int width, int height) {
    width_ = width;
    height_ = height;
}

std::optional<Vec2> WebGame::heldCanvasPoint() const {
    return session_.heldCanvasPoint(held_, CanvasViewport(width_, height_));
}

// A page may play sound only once a person has pressed or typed: the sound device (synthesising
// the effects takes a long moment) is made then, not in the start-up.
void WebGame::startSound() {
    // Every press, tap and back key comes through here, so the device is made once and later calls
    // do nothing.
    if (!sound_) {
        sound_ = std::make_unique<AlSoundDevice>(*assets_, *err_);
    }
}

// A replay takes no input but the back key.
void WebGame::press(Vec2 pixel) {
    startSound();
    if (!viewing_) {
        session_.press(pixel, CanvasViewport(width_, height_));
    }
}

void WebGame::tap() {
    startSound();
    if (!viewing_) {
        session_.tap();
    }
}

void WebGame::back() {
    startSound();
    if (viewing_) {
        stopReplay();
        return;
    }
    session_.back();
}

void WebGame::focus(bool focused) {
    if (focused) {
        session_.show();
    } else if (!ended_) {
        session_.hide();
    }
}

// Runs one line unless an earlier one still waits, since both would share the output buffer and
// the frame count. Output written before an error is returned along with the error, unless frames
// are owed.
CommandAnswer WebGame::command(std::string_view line) {
    CommandAnswer answer;
    if (scriptFramesOwed_ > 0) {
        answer.error = "the previous command still waits for its frames";
        return answer;
    }
    try {
        script_.execute(line);
    } catch (const std::exception& error) {
        answer.error = error.what();
    }
    answer.waiting = scriptFramesOwed_ > 0;
    if (!answer.waiting) {
        answer.output = takeScriptOutput();
    }
    return answer;
}

std::string WebGame::takeScriptOutput() {
    std::string output = scriptOut_.str();
    // Emptied so that the next answer does not repeat this one.
    scriptOut_.str({});
    return output;
}

// The frames run in the page's own loop, in real time; the answer waits for them.
void WebGame::spendScriptFrames(long long count) { scriptFramesOwed_ = count; }

void WebGame::passScriptFrames(int count) {
    if (scriptFramesOwed_ == 0) {
        return;
    }
    // More frames may pass at once than are owed: 3 owed and 5 passed gives 0, not -2, so the
    // check below still sends the answer.
    scriptFramesOwed_ = std::max(0LL, scriptFramesOwed_ - count);
    if (scriptFramesOwed_ == 0) {
        orbitra_browser_frames_done(takeScriptOutput().c_str());
    }
}

}  // namespace orbitra::web
