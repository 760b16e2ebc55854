/*
 * Joins a window, a player session, a GL renderer and a sound device into three loops: a person
 * playing, a script driving the game and a replay being watched. In play, window events go to the
 * session, which says how many simulation frames are due, and the picture is drawn from inside the
 * engine's frame through the renderer callback. The script loop puts its own callback in that
 * place, which draws and paces each frame. The three loops meet in drawPicture, which draws,
 * writes a pending screenshot and swaps the buffers.
 */
#include "desktop/DesktopGame.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "al/AlSoundDevice.h"
#include "automation/CommandError.h"
#include "automation/JsonWriter.h"
#include "automation/ScriptRunner.h"
#include "gl/Gl.h"
#include "gl/GlRenderer.h"
#include "ui/CanvasViewport.h"
#include "ui/Fonts.h"

namespace orbitra::desktop {

namespace {

constexpr double kFrameSeconds = session::PlayerSession::kFrameSeconds;

// A deadline already past returns at once, so a late loop carries on without waiting.
void sleepUntil(double deadline) {
    const double wait = deadline - DesktopWindow::now();
    if (wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

}  // namespace

// Members are built in the header's order, and later ones lean on earlier ones: window_ makes the
// GL context before renderer_ needs it, and engine_ is a reference into session_ that trace_ then
// takes.
DesktopGame::DesktopGame(const DesktopOptions& options, const ClassRegistry& classes, const GameData& data,
                         std::ostream& out, std::ostream& err)
    : options_(options),
      classes_(&classes),
      data_(&data),
      out_(&out),
      err_(&err),
      window_(options.width, options.height, "Orbitra"),
      session_(classes, data, options.run, err),
      engine_(session_.engine()),
      trace_(engine_, out),
      renderer_(std::make_unique<GlRenderer>(data.assets, Fonts::load(ORBITRA_FONT_DIR))),
      sound_(std::make_unique<AlSoundDevice>(data.assets, err)) {
    session_.local().services().screenshots().setCapture(renderer_.get());
    if (options.run.trace) {
        engine_.setListener(&trace_);
    }
    // The callback stays set while frames are caught up; drawInFrame_, set by stepFrames, decides
    // whether this frame makes a picture.
    engine_.setRenderer([this] {
        if (drawInFrame_) {
            drawFrame();
        }
    });
}

// Members die in reverse order, so renderer_ and trace_ go before session_ and its engine. Both
// are held there by plain pointer, so the pointers are taken back first.
DesktopGame::~DesktopGame() {
    engine_.setListener(nullptr);
    session_.local().services().screenshots().setCapture(nullptr);
}

void DesktopGame::start() { stepFrames(1); }

// Web pages open in the system's browser.
int DesktopGame::play() {
    session_.letAPersonPlay(urlOpener_);
    // One frame runs before the first poll, so the scene is built by the time input reaches the
    // session.
    start();
    while (!window_.closeRequested() && !session_.local().services().application().quitRequested()) {
        for (const WindowEvent& event : window_.pollEvents()) {
            handle(event);
        }
        followMinimised();
        sound_->setPaused(session_.paused());
        // A hidden game sleeps until the window has news, then goes back to the top, where the
        // events are polled and the minimised state is read again. No frames are counted, run or
        // drawn on the way.
        if (session_.hidden()) {
            window_.waitEvents();
            continue;
        }
        const double now = DesktopWindow::now();
        const int due = session_.framesDue(now).run;
        // A held session is still drawn, but its engine stands still: the due frames are not run.
        if (session_.held()) {
            drawFrame();
        } else {
            stepFrames(due);
            watchAskedRun();
        }
        // The trace reaches a reader as it happens.
        out_->flush();
        sleepUntil(session_.nextDeadline(now));
    }
    return 0;
}

void DesktopGame::watchAskedRun() {
    if (std::optional<replay::Replay> run = session_.takeWatchRequest()) {
        // The viewing runs its own loop inside play's. Its status is dropped, so a refused replay
        // does not change play's exit status; a window closed meanwhile ends play's loop at its
        // next test.
        session::ReplayViewing viewing(*classes_, *data_, std::move(*run));
        watch(viewing);
        session_.resumeAfterReplay();
    }
}

void DesktopGame::followMinimised() {
    if (window_.minimised()) {
        session_.hide();
    } else if (session_.hidden() && focused_) {
        session_.show();
    }
}

// With a count of 3, frames 0 and 1 run without a picture and frame 2 draws, while the sounds of
// all three are played. A count of 0 neither runs nor draws anything.
void DesktopGame::stepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Only the latest frame is drawn; it is drawn in its frame's render phase.
        drawInFrame_ = i + 1 == count;
        fitCanvas();
        engine_.runFrame();
        afterFrame();
    }
    drawInFrame_ = false;
}

void DesktopGame::afterFrame() { sound_->play(engine_.audio()); }

void DesktopGame::fitCanvas() {
    engine_.world().setCanvasHeight(
        CanvasViewport(window_.framebufferWidth(), window_.framebufferHeight()).canvasHeight());
}

void DesktopGame::handle(const WindowEvent& event) {
    switch (event.kind) {
        case WindowEvent::Kind::Press:
            session_.press(event.point, CanvasViewport(window_.framebufferWidth(), window_.framebufferHeight()));
            break;
        case WindowEvent::Kind::Tap: session_.tap(); break;
        case WindowEvent::Kind::Back: session_.back(); break;
        case WindowEvent::Kind::Focus:
            // A window without the focus is out of the player's mind: the game pauses.
            focused_ = event.focused;
            // Focus that arrives while the window is minimised is only remembered in focused_;
            // followMinimised shows the game once the window is restored.
            if (focused_ && !window_.minimised()) {
                session_.show();
            } else if (!focused_) {
                session_.hide();
            }
            break;
    }
}

std::optional<Vec2> DesktopGame::heldCanvasPoint() const {
    return session_.heldCanvasPoint(window_.heldPoint(),
                                    CanvasViewport(window_.framebufferWidth(), window_.framebufferHeight()));
}

double DesktopGame::drawFrame() {
    return drawPicture(engine_.world(), engine_.time(), heldCanvasPoint(),
                       [this](GlUiRenderer& ui, double start) { session_.drawOverlay(ui, start); });
}

template <class Overlay>
double DesktopGame::drawPicture(World& world, double time, std::optional<Vec2> held, Overlay overlay) {
    const CanvasViewport viewport(window_.framebufferWidth(), window_.framebufferHeight());
    world.setCanvasHeight(viewport.canvasHeight());
    const double start = DesktopWindow::now();
    renderer_->draw(world, time, viewport, held);
    overlay(renderer_->ui(), start);
    // GL may still be working through queued commands; without this wait the figure would cover
    // little more than handing them over. The screenshot, present and swap fall outside the
    // measured time.
    glFinish();
    const double drawn = DesktopWindow::now() - start;
    writePendingScreenshot();
    renderer_->present(viewport, window_.framebufferWidth(), window_.framebufferHeight());
    window_.swapBuffers();
    if (!firstFrameAt_) {
        firstFrameAt_ = std::chrono::steady_clock::now();
    }
    return drawn;
}

int DesktopGame::watch(session::ReplayViewing& viewing) {
    // A note is shown over the game's first picture.
    if (viewing.engine() == nullptr) {
        start();
    }
    bool shot = false;
    while (!window_.closeRequested()) {
        const std::vector<WindowEvent> events = window_.pollEvents();
        if (std::any_of(events.begin(), events.end(),
                        [](const WindowEvent& event) { return event.kind == WindowEvent::Kind::Back; })) {
            break;
        }
        const double now = DesktopWindow::now();
        viewing.advance(now, [this](Engine& engine) { sound_->play(engine.audio()); });
        // The replay stays over for several passes while its last picture stands, so the flag asks
        // for the file once. It is asked for before drawPicture, which writes it in this same
        // pass.
        if (viewing.over() && !shot && !options_.replayShot.empty()) {
            shot = true;
            pendingScreenshot_ = options_.replayShot;
        }
        Engine& shown = viewing.engine() != nullptr ? *viewing.engine() : engine_;
        drawPicture(shown.world(), shown.time(), std::nullopt,
                    [&viewing](GlUiRenderer& ui, double) { viewing.drawOverlay(ui); });
        out_->flush();
        if (viewing.shownLongEnough(now)) {
            break;
        }
        sleepUntil(viewing.nextDeadline(now));
    }
    return viewing.refused() ? 2 : 0;
}

// The request is cleared whether or not the file was written, so a failure is reported once with
// "ok" false and not tried again.
void DesktopGame::writePendingScreenshot() {
    if (!pendingScreenshot_) {
        return;
    }
    const bool ok = renderer_->capturePng(*pendingScreenshot_);
    JsonWriter json;
    json.beginObject().key("screenshot").string(pendingScreenshot_->string()).key("ok").boolean(ok).endObject();
    *out_ << json.text() << '\n' << std::flush;
    pendingScreenshot_.reset();
}

int DesktopGame::runScript(std::istream& standardInput) {
    // Every frame is drawn and shown in real time; closing the window ends the script. While the
    // game is paused the script's frames pass over its still picture.
    double deadline = DesktopWindow::now();
    engine_.setRenderer([this, &deadline] {
        drawFrame();
        afterFrame();
        paceScriptFrame(deadline);
    });
    ScriptRunner runner(session_.local(), *out_);
    // Frames asked for during a pause are still spent, drawn and paced, but the engine does not
    // run them. A quit request ends the count early.
    runner.setFrameSpender([this, &deadline](long long count) {
        auto& application = session_.local().services().application();
        for (long long i = 0; i < count && !application.quitRequested(); ++i) {
            if (session_.paused()) {
                drawFrame();
                paceScriptFrame(deadline);
            } else {
                engine_.runFrame();
            }
        }
    });
    addScreenshotCommand(runner);
    const int status = runScriptOption(options_.run.script, runner, standardInput, *err_);
    // The screenshot command only notes a path; if no frame followed it in the script, this draws
    // one so that the file is still written.
    if (pendingScreenshot_) {
        drawFrame();
    }
    // The callback refers to the local deadline, so it must not outlive this call.
    engine_.setRenderer(nullptr);
    return status;
}

void DesktopGame::paceScriptFrame(double& deadline) {
    // A frame that took longer than its time is not made up for by rushing the next ones.
    deadline = std::max(deadline + kFrameSeconds, DesktopWindow::now());
    sleepUntil(deadline);
    // Polling keeps closeRequested up to date; the events themselves are dropped, so a person's
    // clicks do not disturb the script.
    window_.pollEvents();
    if (window_.closeRequested()) {
        session_.local().services().application().requestQuit();
    }
}

void DesktopGame::addScreenshotCommand(ScriptRunner& runner) {
    runner.addCommand(kScreenshotCommand, [this](const std::vector<std::string>& words) {
        if (words.size() != 2) {
            throw CommandError("usage: " + std::string(kScreenshotCommand.usage));
        }
        // A second command before the next drawn frame replaces the first one's path.
        pendingScreenshot_ = std::filesystem::path(words[1]);
    });
}

}  // namespace orbitra::desktop
