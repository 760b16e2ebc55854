#pragma once

// The test scenes of the triggered and timed pieces (assets/scenes/effect*.scene beside these
// tests), run frame by frame, with the player's body moved in and out of their trigger volumes.

#include <string_view>

#include "flow/gameManager.h"
#include "orbitra/Render.h"
#include "support/GameHarness.h"

namespace orbitra::test {

using game::gameManager;

class EffectFixture : public GameHarness {
protected:
    EffectFixture() : GameHarness("obstacles") {}

    void moveTo(std::string_view name, Vec3 position) { object(name).transform().setPosition(position); }
    // Puts the body (or another object) at the named piece and runs the frame its contact begins in.
    void reach(std::string_view piece, std::string_view who = "body") {
        moveTo(who, object(piece).transform().position());
        frames(1);
    }
    // Takes it far away and runs the frame its contact ends in.
    void leave(std::string_view who = "body") {
        moveTo(who, {0, 1, -100});
        frames(1);
    }
    MeshRenderer& rendererOf(std::string_view name) { return componentOf<MeshRenderer>(name); }
    Rgba colourOf(std::string_view name) { return rendererOf(name).material()->color; }
};

}  // namespace orbitra::test
