#pragma once

// The turning and moving pieces' tests: an empty stage (the player's body and a stranger waiting
// far off) run frame by frame at a fixed frame time, on which a test places a copy of a piece's
// prefab. The copy's creation step and first frame step run in the frame after it is placed, so a
// test can set the piece's fields before that.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "support/GameHarness.h"

namespace orbitra::test {

class MoverRotatorFixture : public GameHarness {
protected:
    MoverRotatorFixture() : GameHarness("obstacles") {}

    struct Stage {
        int fps = 60;
        uint64_t seed = 1;
        Quat rotation = Quat::identity();
    };

    // The stage scene with a copy of the prefab at the origin, and the copy's behaviour of class T.
    template <class T>
    T& place(std::string_view scene, std::string_view prefab, Stage stage) {
        play(scene, {.fps = stage.fps, .seed = stage.seed});
        instantiate(prefab, Vec3::zero(), stage.rotation);
        return the<T>();
    }

    // The frames of a piece's single-precision span of seconds.
    int framesIn(float span) { return framesOf(static_cast<double>(span)); }

    Quat rotationOf(std::string_view name) { return object(name).transform().rotation(); }
    Vec3 positionOf(std::string_view name) { return object(name).transform().position(); }

    // `who` steps onto the named object (or off it, back to where it waited); the contact changes
    // in the next frame, which this runs.
    void reach(std::string_view who, std::string_view name) {
        object(who).transform().setPosition(positionOf(name));
        frames(1);
    }
    void stepOff(std::string_view who) {
        object(who).transform().setPosition({0, 0, -50});
        frames(1);
    }

    std::size_t pendingCalls() { return engine().timers().pending(); }
};

// The signed turn about the world's vertical axis from one rotation to the next, in degrees
// (positive turns +z towards +x), for rotations that differ only about that axis.
inline float turnAboutY(const Quat& from, const Quat& to) {
    const Quat step = to * from.inverse();
    const float sense = step.w < 0.0f ? -1.0f : 1.0f;
    return 2.0f * std::atan2(sense * step.y, sense * step.w) * kRadToDeg;
}

}  // namespace orbitra::test
