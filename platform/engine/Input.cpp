/*
 * Holds input events until the frame's input phase, then turns them into calls on the game. The
 * queue functions only append; process takes the whole batch, and handle dispatches by kind,
 * hit-testing presses and touches against the world as earlier events left it. Whatever reaches a
 * control ends in Engine::callBinding, with the observer told first.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "orbitra/Ui.h"
#include "ui/UiSystem.h"

namespace orbitra {

namespace {

void runBinding(Engine& engine, const Binding& binding) {
    if (InputObserver* observer = engine.inputObserver()) {
        observer->pressed(engine, binding);
    }
    engine.callBinding(binding);
}

void pressButton(Engine& engine, Button& button) {
    const GameObject& object = button.gameObject();
    // Tested when the event is handled, not when it was queued: an earlier event of the same batch
    // may have disabled or deactivated the button.
    if (button.interactable && button.enabled && object.alive() && object.activeInHierarchy()) {
        runBinding(engine, button.onPress);
    }
}

void touch(Engine& engine, const TouchArea& area) {
    if (InputObserver* observer = engine.inputObserver()) {
        observer->touched(engine);
    }
    engine.callBinding(area.onPointerDown);
}

}  // namespace

void Input::queuePress(Vec2 canvasPoint) { queue_.push_back({.kind = Kind::Press, .point = canvasPoint}); }

void Input::queueTouch() { queue_.push_back({.kind = Kind::Touch}); }

void Input::queueButton(Button& button) {
    queue_.push_back({.kind = Kind::ButtonPress, .button = Ref<Button>(&button)});
}

void Input::queueKeyDown(int keyCode) { queue_.push_back({.kind = Kind::Key, .keyCode = keyCode}); }

void Input::queueFocus(bool focused) { queue_.push_back({.kind = Kind::Focus, .focused = focused}); }

void Input::queueCall(Binding binding) { queue_.push_back({.kind = Kind::Call, .binding = std::move(binding)}); }

void Input::queueCallback(std::function<void()> callback) {
    queue_.push_back({.kind = Kind::Callback, .callback = std::move(callback)});
}

bool Input::keyDown(int keyCode) const {
    return std::find(keysDown_.begin(), keysDown_.end(), keyCode) != keysDown_.end();
}

void Input::process(Engine& engine) {
    // Cleared before the batch, so a key counts as down from the handling of its event until the
    // next call.
    keysDown_.clear();
    // The swap leaves queue_ empty, so an event queued by a handler waits for the next call
    // instead of growing the vector being walked. A callback that queues itself again therefore
    // runs once per frame.
    processing_.swap(queue_);
    for (const Event& event : processing_) {
        handle(engine, event);
    }
    processing_.clear();
}

void Input::handle(Engine& engine, const Event& event) {
    const UiSystem ui(engine.world());
    switch (event.kind) {
        case Kind::Press: {
            Component* target = ui.pick(event.point);
            // A point over no control gives a null target; both casts then yield null and the
            // press is dropped. Only this path asks about settling.
            if (auto* button = dynamic_cast<Button*>(target)) {
                // A button that has only just come into view takes nothing, and the press goes nowhere.
                if (engine.buttonSettle().settled(*button, engine.time())) {
                    pressButton(engine, *button);
                }
            } else if (auto* area = dynamic_cast<TouchArea*>(target)) {
                touch(engine, *area);
            }
            break;
        }
        case Kind::Touch:
            if (TouchArea* area = ui.touchArea()) {
                touch(engine, *area);
            }
            break;
        case Kind::ButtonPress:
            if (Button* button = event.button.get()) {
                pressButton(engine, *button);
            }
            break;
        case Kind::Key:
            if (InputObserver* observer = engine.inputObserver()) {
                observer->keyWentDown(engine, event.keyCode);
            }
            // The same key may be added twice in one batch; keyDown only looks for its presence.
            keysDown_.push_back(event.keyCode);
            break;
        case Kind::Focus:
            if (InputObserver* observer = engine.inputObserver()) {
                observer->focusChanged(engine, event.focused);
            }
            engine.world().forEachListener([&](Behaviour& behaviour) { behaviour.onFocus(event.focused); });
            break;
        case Kind::Call: runBinding(engine, event.binding); break;
        case Kind::Callback: event.callback(); break;
    }
}

}  // namespace orbitra
