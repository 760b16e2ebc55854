#pragma once

#include <functional>
#include <optional>

#include "local/LocalAds.h"
#include "math/Vec2.h"
#include "ui/UiRect.h"

namespace orbitra {
class GlUiRenderer;
}

namespace orbitra::session {

// The local advertisement card: a full-screen in-house advertisement with a countdown. A
// skippable one has a skip button, which takes presses once the card has been up for the buttons'
// settle time (a tap meant for the game must not skip it); when the countdown ends the card closes
// as watched. The game is paused while it is up, as it would be behind a real advertisement.
class AdCard : public AdPresenter {
public:
    static constexpr double kSeconds = 5.0;

    void present(const AdCardRequest& request, std::function<void(bool skipped)> done) override;
    bool showing() const { return shown_.has_value(); }
    // Closes the card as watched once its countdown has run out.
    void update(double now);
    // A press on the card at real time `now`; the settled skip button closes a skippable card as skipped.
    void press(Vec2 canvasPoint, double now);
    void draw(GlUiRenderer& ui, double now) const;

private:
    struct Shown {
        AdCardRequest request;
        std::function<void(bool)> done;
        std::optional<double> start;
    };
    // Whole seconds left, counting down from kSeconds.
    int secondsLeft(double now) const;
    void close(bool skipped);

    static constexpr UiRect kSkipButton{{210.0f, 1060.0f}, {300.0f, 110.0f}};
    std::optional<Shown> shown_;
};

}  // namespace orbitra::session
