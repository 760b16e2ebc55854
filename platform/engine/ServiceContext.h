#pragma once

// What a platform service needs from the engine it serves: the listener to report to and the
// input queue that hands results to the game.

#include <functional>

namespace orbitra {

class Engine;
class EngineListener;

// Reads through the engine each time, so a listener set later is the one reported to. It may be
// made for an engine still being built (the services are made before the engine they serve, to
// outlive it), as long as it is used only once the engine is there.
class ServiceContext {
public:
    explicit ServiceContext(Engine& engine) : engine_(&engine) {}

    EngineListener& trace() const;
    // The master volume of every sound, 0..1 (0 while the sound switch is off).
    float masterVolume() const;
    // Runs the callback in the next frame's input phase, on the main thread, in arrival order.
    void deliver(std::function<void()> callback) const;

private:
    Engine* engine_;
};

}  // namespace orbitra
