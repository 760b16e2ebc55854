#pragma once

#include "orbitra/Ui.h"

namespace orbitra {

class Engine;

// Hears what a run is made of, as the game receives it: each scene build about to start (before
// anything of it is made or drawn) and each input event in the frame's input phase, a press already
// resolved to the control that took it. A replay recorder keeps these; the engine calls nothing
// else per frame but frameEnded, so an observer costs one call a frame.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void sceneStarting(const Engine& engine) = 0;
    // The full-screen touch area took a press.
    virtual void touched(const Engine& engine) = 0;
    // A button took a press (or a control's binding was run), by its binding.
    virtual void pressed(const Engine& engine, const Binding& binding) = 0;
    virtual void keyWentDown(const Engine& engine, int keyCode) = 0;
    virtual void focusChanged(const Engine& engine, bool focused) = 0;
    virtual void frameEnded(const Engine& engine) = 0;
};

}  // namespace orbitra
