#pragma once

#include <functional>

namespace orbitra {

class EngineListener;
class Input;

// What a local service needs from the engine: the listener it reports to (read through the
// engine's own pointer, so a listener set later is the one reported to) and the input queue it
// hands results to the game through.
class ServiceContext {
public:
    ServiceContext(EngineListener*& listener, Input& input) : listener_(&listener), input_(&input) {}

    EngineListener& trace() const { return **listener_; }
    // Runs the callback in the next frame's input phase, on the main thread, in arrival order.
    void deliver(std::function<void()> callback) const;

private:
    EngineListener** listener_;
    Input* input_;
};

}  // namespace orbitra
