/*
 * Holds at most one advertisement card and answers its callback exactly once, when it closes.
 * present only stores the request; the first update starts the countdown, later ones close the
 * card when it runs out, and press may close it earlier. Both ways go through close.
 */
#include "session/AdCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "gl/GlUiRenderer.h"
#include "ui/ButtonSettle.h"

namespace orbitra::session {

namespace {

constexpr Rgba kInk{0.16f, 0.2f, 0.3f, 1.0f};
constexpr Rgba kSoftInk{0.3f, 0.34f, 0.45f, 1.0f};
constexpr Rgba kAccent{0.08f, 0.36f, 0.7f, 1.0f};

}  // namespace

void AdCard::present(const AdCardRequest& request, std::function<void(bool skipped)> done) {
    // A second show while one is up replaces nothing: the first card answers first.
    if (shown_) {
        // The refused request is answered at once, as skipped, so its caller is not left waiting.
        done(true);
        return;
    }
    shown_ = Shown{request, std::move(done), std::nullopt};
}

int AdCard::secondsLeft(double now) const {
    // Until the first update sets the start, the full time is left.
    const double elapsed = shown_->start ? now - *shown_->start : 0.0;
    // Rounded up, so that 0 means the time is really over: after 4.2 seconds it still gives 1.
    return static_cast<int>(std::ceil(std::fmax(0.0, kSeconds - elapsed)));
}

void AdCard::update(double now) {
    if (!shown_) {
        return;
    }
    // present is given no time, so the countdown runs from the first update after it.
    if (!shown_->start) {
        shown_->start = now;
    }
    if (secondsLeft(now) == 0) {
        close(false);
    }
}

void AdCard::press(Vec2 canvasPoint, double now) {
    if (shown_ && shown_->request.skippable && shown_->start && now - *shown_->start >= kButtonSettleSeconds &&
        kSkipButton.contains(canvasPoint)) {
        close(true);
    }
}

void AdCard::close(bool skipped) {
    // The callback is taken out and the card cleared before the call, so that a callback which
    // presents another card finds the place free.
    std::function<void(bool)> done = std::move(shown_->done);
    shown_.reset();
    done(skipped);
}

void AdCard::draw(GlUiRenderer& ui, double now) const {
    if (!shown_) {
        return;
    }
    const bool rewarded = shown_->request.placement == "rewardedVideo";
    const int left = secondsLeft(now);
    ui.drawOverlayPanel("dim", ui.canvasRect(), {1, 1, 1, 1});
    ui.drawOverlayPanel("card", {{60, 300}, {600, 680}}, {1, 1, 1, 1});
    ui.drawOverlayText("ADVERTISEMENT", {{60, 330}, {600, 50}}, 28, kSoftInk, true);
    ui.drawOverlayText("ORBITRA", {{60, 420}, {600, 110}}, 84, kAccent, true);
    ui.drawOverlayText("One finger. Endless orbit.", {{60, 530}, {600, 60}}, 32, kInk, false);
    ui.drawOverlayPanel("diamondIcon", {{300, 620}, {120, 120}}, {1, 1, 1, 1});
    ui.drawOverlayText(std::to_string(left), {{60, 770}, {600, 120}}, 96, kInk, true);
    ui.drawOverlayText(rewarded ? "Your reward is coming" : "Closing soon", {{60, 890}, {600, 50}}, 30, kSoftInk,
                       false);
    if (shown_->request.skippable) {
        ui.drawOverlayPanel("buttonGrey", kSkipButton, {1, 1, 1, 1});
        ui.drawOverlayText("SKIP", kSkipButton, 40, {1, 1, 1, 1}, true);
    }
}

}  // namespace orbitra::session
