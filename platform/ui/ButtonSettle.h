#pragma once

#include <cstdint>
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
// The canvases are looked through again only when what they hold may have changed (objects under
// a canvas switched, made or destroyed, a press-taking flag or the canvas height changed), or every
// five seconds for what moves; a frame without such a change costs a few comparisons.
class ButtonSettle {
public:
    // Notes what is on screen at engine time `now`, once a frame's steps have run.
    void observe(const World& world, double now);
    // Whether the button has been on screen, unobscured, for the settle time by `now`.
    bool settled(const Button& button, double now) const;
    // Something covered the whole screen (a front end's advertisement, a pause): every button
    // settles anew from the next frame on.
    void coverAll() {
        shown_.clear();
        seenChanges_ = ~uint64_t{0};
    }

private:
    struct Shown {
        Ref<Button> button;
        double since;
    };
    // What decides whether an element takes presses (or where a canvas stands), as last seen.
    struct Flags {
        const Component* component;
        int bits;
        bool operator==(const Flags&) const = default;
    };
    const Shown* find(const Button& button) const;
    bool unchangedSince(const World& world) const;
    void lookThrough(const World& world, double now);
    static int bitsOf(const Button& button);
    static int bitsOf(const Image& image);
    static int bitsOf(const TouchArea& area) { return area.enabled ? 1 : 0; }
    static int bitsOf(const Canvas& canvas) { return canvas.sortOrder * 2 + (canvas.enabled ? 1 : 0); }

    std::vector<Shown> shown_;
    std::vector<Flags> buttons_;
    std::vector<Flags> images_;
    std::vector<Flags> areas_;
    std::vector<Flags> canvases_;
    uint64_t seenChanges_ = ~uint64_t{0};
    float seenHeight_ = 0.0f;
    int framesSinceLook_ = 0;
    // Scratch lists kept between frames so that a frame allocates nothing.
    std::vector<Shown> next_;
    std::vector<UiRect> above_;
};

}  // namespace orbitra
