#pragma once

#include <string_view>

namespace orbitra {
class GlUiRenderer;
}

namespace orbitra::session {

// What a front end draws over a replay: the "REPLAY" badge at the top of the picture, and the
// note that says why a replay is not shown.
class ReplayBadge {
public:
    static void draw(GlUiRenderer& ui);
    static void drawRefusal(GlUiRenderer& ui, std::string_view why);
};

}  // namespace orbitra::session
