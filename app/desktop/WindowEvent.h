#pragma once

#include "math/Vec2.h"

namespace orbitra::desktop {

// Something the person did to the window, in framebuffer pixels (origin top-left).
struct WindowEvent {
    enum class Kind { Press, Tap, Back, Focus };
    Kind kind;
    Vec2 point{};
    bool focused = false;
};

}  // namespace orbitra::desktop
