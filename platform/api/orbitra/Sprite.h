#pragma once

#include <string>

#include "math/Rgba.h"
#include "math/Vec2.h"

namespace orbitra {

// The outline a sprite fills. Shine is a soft sunburst of rays fading out from the centre.
enum class SpriteShape { RoundedRect, Circle, Ring, Diamond, Shine };

// A symbol drawn over a sprite's shape, centred.
enum class SpriteIcon { None, SpeakerOn, SpeakerOff, Cross, Plus, Bolt };

// A UI picture described rather than painted: a shape drawn from its signed distance at any size,
// filled with a colour or a vertical gradient, with an optional outline, a soft drop shadow and
// an icon. An Image's colour tints every part but the shadow. Lengths are canvas units.
struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::RoundedRect;
    float cornerRadius = 0.0f;  // rounded rectangles
    float thickness = 0.0f;     // rings
    Rgba fillTop = Rgba::white();
    Rgba fillBottom = Rgba::white();  // the same as the top unless the fill is a gradient
    Rgba outline{};
    float outlineWidth = 0.0f;  // drawn inside the shape's edge; 0 for none
    Rgba shadow{};              // transparent for none
    Vec2 shadowOffset;
    float shadowBlur = 0.0f;
    SpriteIcon icon = SpriteIcon::None;
    Rgba iconColor = Rgba::white();
    float iconSize = 0.5f;  // the icon's width as a share of the shape's smaller side

    bool hasShadow() const { return shadow.a > 0.0f; }
    // How far the shadow reaches past the rectangle on its farthest side.
    float shadowReach() const {
        if (!hasShadow()) {
            return 0.0f;
        }
        const float dx = shadowOffset.x < 0.0f ? -shadowOffset.x : shadowOffset.x;
        const float dy = shadowOffset.y < 0.0f ? -shadowOffset.y : shadowOffset.y;
        return (dx > dy ? dx : dy) + shadowBlur;
    }
};

}  // namespace orbitra
