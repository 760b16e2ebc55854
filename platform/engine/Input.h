#pragma once

#include <functional>
#include <vector>

#include "math/Vec2.h"
#include "orbitra/Behaviour.h"
#include "orbitra/GameObject.h"
#include "orbitra/Ui.h"

namespace orbitra {

class Engine;

// The frame's input: events queued by a front end or a script reach the game in the next frame's
// input phase, in arrival order.
class Input {
public:
    static constexpr int kBackKey = kBackKeyCode;

    // A press at a canvas point, hit-tested like a touch: a button takes it only once it has been on
    // screen for the settle time (ButtonSettle).
    void queuePress(Vec2 canvasPoint);
    // A press of the topmost active touch area (nothing if none is active, as a finger would find).
    void queueTouch();
    // A press of this button (ignored if it is gone, inactive or not interactable by then), at once:
    // a script's direct call, which waits for no settle time.
    void queueButton(Button& button);
    void queueKeyDown(int keyCode);
    void queueFocus(bool focused);
    // Runs a binding as a control bound to it would.
    void queueCall(Binding binding);
    // Runs a function on the main thread in the next frame's input phase: how services hand their
    // results to the game.
    void queueCallback(std::function<void()> callback);

    // Whether the key went down in this frame.
    bool keyDown(int keyCode) const;
    void process(Engine& engine);

private:
    enum class Kind { Press, Touch, ButtonPress, Key, Focus, Call, Callback };
    // Each event uses only the members of its kind; the others keep their defaults.
    struct Event {
        Kind kind;
        Vec2 point{};
        Ref<Button> button{};
        int keyCode = 0;
        bool focused = false;
        Binding binding{};
        std::function<void()> callback{};
    };
    void handle(Engine& engine, const Event& event);

    std::vector<Event> queue_;
    std::vector<Event> processing_;
    std::vector<int> keysDown_;
};

}  // namespace orbitra
