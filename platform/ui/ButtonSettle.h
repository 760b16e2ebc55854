#pragma once

#include <vector>

#include "orbitra/GameObject.h"
#include "orbitra/Ui.h"
#include "ui/UiRect.h"

namespace orbitra {

class World;

// How long a button must have been on screen, unobscured, before a finger, a click or a pointer
// press reaches it: a tap meant for what was there a moment ago (the track, an advertisement's
// skip) must not land on a card that has just popped up in its place.
inline constexpr double kButtonSettleSeconds = 0.3;

// Keeps, for every button on screen and unobscured, the engine time since when it has been so.
// A button counts as obscured when something drawn above it that takes presses covers its centre.
class ButtonSettle {
public:
    // Notes what is on screen at engine time `now`, once a frame's steps have run.
    void observe(const World& world, double now);
    // Whether the button has been on screen, unobscured, for the settle time by `now`.
    bool settled(const Button& button, double now) const;
    // Something covered the whole screen (a front end's advertisement, a pause): every button
    // settles anew from the next frame on.
    void coverAll() { shown_.clear(); }

private:
    struct Shown {
        Ref<Button> button;
        double since;
    };
    const Shown* find(const Button& button) const;

    std::vector<Shown> shown_;
    // Scratch lists kept between frames so that a frame allocates nothing.
    std::vector<Shown> next_;
    std::vector<UiRect> above_;
};

}  // namespace orbitra
