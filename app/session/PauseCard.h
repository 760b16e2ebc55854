#pragma once

namespace orbitra {
class GlUiRenderer;
}

namespace orbitra::session {

// What a paused run shows over its frozen picture until the player's finger resumes it.
class PauseCard {
public:
    static void draw(GlUiRenderer& ui);
};

}  // namespace orbitra::session
