#include "desktop/DesktopGame.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "GameRules.h"
#include "al/AlSoundDevice.h"
#include "automation/CommandError.h"
#include "automation/JsonWriter.h"
#include "automation/ScriptRunner.h"
#include "gl/Gl.h"
#include "gl/GlRenderer.h"
#include "ui/CanvasViewport.h"

namespace orbitra::desktop {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// After a stall the game slows for a moment instead of jumping ahead.
constexpr int kMaxFramesPerDisplayFrame = 4;

void sleepUntil(double deadline) {
    const double wait = deadline - DesktopWindow::now();
    if (wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

}  // namespace

DesktopGame::DesktopGame(const DesktopOptions& options, const ClassRegistry& classes, const GameData& data,
                         std::ostream& out, std::ostream& err)
    : options_(options),
      out_(&out),
      err_(&err),
      fonts_(std::async(std::launch::async, [] { return Fonts::load(ORBITRA_FONT_DIR); })),
      window_(options.width, options.height, "Orbitra"),
      settings_(options.run.dataDir, err),
      local_(classes, data.assets, settings_, engineConfigFor(options.run), serviceOptionsFor(options.run)),
      engine_(local_.engine()),
      trace_(engine_, out),
      renderer_(std::make_unique<GlRenderer>(data.assets, fonts_.get())),
      sound_(std::make_unique<AlSoundDevice>(data.assets, err)),
      clock_(kFrameSeconds, kMaxFramesPerDisplayFrame) {
    engine_.setBuildConfig(data.config);
    local_.services().network().setReachability(options.run.net);
    local_.services().screenshots().setCapture(renderer_.get());
    if (options.run.trace) {
        engine_.setListener(&trace_);
    }
    engine_.setRenderer([this] {
        if (drawInFrame_) {
            drawFrame();
        }
    });
    engine_.loadScene(game::kMainScene);
}

DesktopGame::~DesktopGame() {
    engine_.setListener(nullptr);
    local_.services().screenshots().setCapture(nullptr);
    local_.services().setAdPresenter(nullptr);
    local_.services().webPages().setOpener(nullptr);
}

void DesktopGame::start() { stepFrames(1); }

int DesktopGame::play() {
    // A person watches advertisements on the card: both video placements are ready and every zone
    // request is filled. Nothing is preloaded, so rewards come from videos watched to their end
    // (the preloaded interstitial would grant them before it is even seen). Web pages open in the
    // system's browser.
    local_.services().setAdPresenter(&card_);
    local_.services().webPages().setOpener(&urlOpener_);
    local_.services().videoAds().setReady("rewardedVideo", true);
    local_.services().videoAds().setReady("video", true);
    start();
    while (!window_.closeRequested() && !local_.services().application().quitRequested()) {
        if (window_.minimised()) {
            window_.waitEvents();
            clock_.restart();
            continue;
        }
        for (const WindowEvent& event : window_.pollEvents()) {
            handle(event);
        }
        const double now = DesktopWindow::now();
        card_.update(now);
        if (card_.showing()) {
            clock_.restart();
            drawFrame();
        } else {
            stepFrames(clock_.framesDue(now));
        }
        // The trace reaches a reader as it happens.
        out_->flush();
        sleepUntil(card_.showing() ? now + kFrameSeconds : clock_.nextDeadline());
    }
    return 0;
}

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
    Input& input = engine_.input();
    const CanvasViewport viewport(window_.framebufferWidth(), window_.framebufferHeight());
    switch (event.kind) {
        case WindowEvent::Kind::Press:
            if (card_.showing()) {
                card_.press(viewport.toCanvas(event.point));
            } else if (viewport.contains(event.point)) {
                input.queuePress(viewport.toCanvas(event.point));
            }
            break;
        case WindowEvent::Kind::Tap:
            if (!card_.showing()) {
                input.queueTouch();
            }
            break;
        case WindowEvent::Kind::Back:
            if (!card_.showing()) {
                input.queueKeyDown(Input::kBackKey);
            }
            break;
        case WindowEvent::Kind::Focus: input.queueFocus(event.focused); break;
    }
}

std::optional<Vec2> DesktopGame::heldCanvasPoint() const {
    const std::optional<Vec2> held = window_.heldPoint();
    if (!held || card_.showing()) {
        return std::nullopt;
    }
    return CanvasViewport(window_.framebufferWidth(), window_.framebufferHeight()).toCanvas(*held);
}

double DesktopGame::drawFrame() {
    const CanvasViewport viewport(window_.framebufferWidth(), window_.framebufferHeight());
    engine_.world().setCanvasHeight(viewport.canvasHeight());
    const double start = DesktopWindow::now();
    renderer_->draw(engine_.world(), engine_.time(), viewport, heldCanvasPoint());
    card_.draw(renderer_->ui(), start);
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
    // Every frame is drawn and shown in real time; closing the window ends the script.
    double deadline = DesktopWindow::now();
    engine_.setRenderer([this, &deadline] {
        drawFrame();
        afterFrame();
        // A frame that took longer than its time is not made up for by rushing the next ones.
        deadline = std::max(deadline + kFrameSeconds, DesktopWindow::now());
        sleepUntil(deadline);
        window_.pollEvents();
        if (window_.closeRequested()) {
            local_.services().application().requestQuit();
        }
    });
    ScriptRunner runner(local_, *out_);
    addScreenshotCommand(runner);
    const int status = runScriptOption(options_.run.script, runner, standardInput, *err_);
    if (pendingScreenshot_) {
        drawFrame();
    }
    engine_.setRenderer(nullptr);
    return status;
}

void DesktopGame::addScreenshotCommand(ScriptRunner& runner) {
    runner.addCommand(kScreenshotCommand, [this](const std::vector<std::string>& words) {
        if (words.size() != 2) {
            throw CommandError("usage: " + std::string(kScreenshotCommand.usage));
        }
        pendingScreenshot_ = std::filesystem::path(words[1]);
    });
}

}  // namespace orbitra::desktop
