#include "web/WebGame.h"

#include <exception>
#include <utility>

#include "GameRules.h"
#include "al/AlSoundDevice.h"
#include "gl/GlRenderer.h"
#include "ui/CanvasViewport.h"
#include "ui/Fonts.h"
#include "web/BrowserCalls.h"

namespace orbitra::web {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// After a stall (a busy tab) the game slows for a moment instead of jumping ahead.
constexpr int kMaxFramesPerDisplayFrame = 4;
// Where the page packs the subset typefaces.
constexpr const char* kFontFolder = "/fonts";

HeadlessOptions personOptions(const std::string& dataFolder) {
    HeadlessOptions options;
    options.dataDir = dataFolder;
    return options;
}

}  // namespace

WebGame::WebGame(const ClassRegistry& classes, const GameData& data, const std::string& dataFolder, std::ostream& err)
    : settings_(dataFolder, err),
      local_(classes, data.assets, settings_, engineConfigFor(personOptions(dataFolder)),
             serviceOptionsFor(personOptions(dataFolder))),
      engine_(local_.engine()),
      // No threads in the page: the fonts bake here, before the first frame.
      renderer_(std::make_unique<GlRenderer>(data.assets, Fonts::load(kFontFolder))),
      assets_(&data.assets),
      err_(&err),
      share_(std::make_unique<BrowserShareCapture>(*renderer_)),
      clock_(kFrameSeconds, kMaxFramesPerDisplayFrame),
      script_(local_, scriptOut_) {
    settings_.setWrittenHook([] { orbitra_browser_flush_storage(); });
    engine_.setBuildConfig(data.config);
    // A person plays, as in the window: advertisements on the card, both video placements ready,
    // every zone request filled, pages in a new tab, shares through the browser; and the phone
    // buzzes at a hit, a cleared level and a purchase.
    local_.services().setAdPresenter(&card_);
    local_.services().webPages().setOpener(&urlOpener_);
    local_.services().haptics().setVibrator(&vibrator_);
    local_.services().screenshots().setCapture(share_.get());
    local_.services().videoAds().setReady("rewardedVideo", true);
    local_.services().videoAds().setReady("video", true);
    engine_.setRenderer([this] {
        if (drawInFrame_) {
            drawFrame();
        }
    });
    script_.setFrameSpender([this](long long count) { spendScriptFrames(count); });
    engine_.loadScene(game::kMainScene);
}

WebGame::~WebGame() {
    local_.services().screenshots().setCapture(nullptr);
    local_.services().setAdPresenter(nullptr);
    local_.services().webPages().setOpener(nullptr);
    local_.services().haptics().setVibrator(nullptr);
}

void WebGame::start() { stepFrames(1); }

bool WebGame::displayFrame(double now) {
    if (ended_) {
        return false;
    }
    now_ = now;
    card_.update(now);
    if (card_.showing()) {
        clock_.restart();
        drawFrame();
    } else {
        stepFrames(clock_.framesDue(now));
    }
    if (local_.services().application().quitRequested()) {
        // A page cannot close its tab: the game ends and the page says so.
        ended_ = true;
        orbitra_browser_ended("");
    }
    return !ended_;
}

void WebGame::stepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Only the latest frame is drawn; it is drawn in its frame's render phase.
        drawInFrame_ = i + 1 == count;
        engine_.world().setCanvasHeight(CanvasViewport(width_, height_).canvasHeight());
        engine_.runFrame();
        afterFrame();
    }
    drawInFrame_ = false;
}

void WebGame::afterFrame() {
    if (sound_) {
        sound_->play(engine_.audio());
    }
    if (scriptFramesOwed_ > 0 && --scriptFramesOwed_ == 0) {
        orbitra_browser_frames_done(takeScriptOutput().c_str());
    }
}

void WebGame::drawFrame() {
    const CanvasViewport viewport(width_, height_);
    engine_.world().setCanvasHeight(viewport.canvasHeight());
    renderer_->draw(engine_.world(), engine_.time(), viewport, heldCanvasPoint());
    card_.draw(renderer_->ui(), now_);
    renderer_->present(viewport, width_, height_);
}

void WebGame::resize(int width, int height) {
    width_ = width;
    height_ = height;
}

std::optional<Vec2> WebGame::heldCanvasPoint() const {
    const CanvasViewport viewport(width_, height_);
    if (!held_ || card_.showing() || !viewport.contains(*held_)) {
        return std::nullopt;
    }
    return viewport.toCanvas(*held_);
}

// A page may play sound only once a person has pressed or typed: the sound device (synthesising
// the effects takes a long moment) is made then, not in the start-up.
void WebGame::startSound() {
    if (!sound_) {
        sound_ = std::make_unique<AlSoundDevice>(*assets_, *err_);
    }
}

void WebGame::press(Vec2 pixel) {
    startSound();
    const CanvasViewport viewport(width_, height_);
    if (card_.showing()) {
        card_.press(viewport.toCanvas(pixel));
    } else if (viewport.contains(pixel)) {
        engine_.input().queuePress(viewport.toCanvas(pixel));
    }
}

void WebGame::tap() {
    startSound();
    if (!card_.showing()) {
        engine_.input().queueTouch();
    }
}

void WebGame::back() {
    startSound();
    if (!card_.showing()) {
        engine_.input().queueKeyDown(Input::kBackKey);
    }
}

void WebGame::focus(bool focused) {
    engine_.input().queueFocus(focused);
    if (!focused && !ended_) {
        // A hidden page gets no more animation frames: the game hears of it now.
        stepFrames(1);
    }
    clock_.restart();
}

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
    scriptOut_.str({});
    return output;
}

// The frames run in the page's own loop, in real time; the answer waits for them.
void WebGame::spendScriptFrames(long long count) { scriptFramesOwed_ = count; }

}  // namespace orbitra::web
