#pragma once

#include "math/Mat4.h"
#include "orbitra/GameObject.h"
#include "orbitra/Ui.h"
#include "ui/FontAtlas.h"
#include "ui/UiRect.h"

namespace orbitra {

// A world text is laid out as a canvas text of kLayoutSize in an unbounded box around the origin,
// then carried into the world by its placement: centred on its object, capitals its size high.
struct WorldTextPlacement {
    static constexpr float kLayoutSize = 100.0f;
    static constexpr UiRect kLayoutBox{{-1e5f, -1e5f}, {2e5f, 2e5f}};

    // From layout coordinates (y down) to the text's place in the world.
    static Mat4 of(const GameObject& object, const WorldText& text, const FontAtlas& font) {
        const Transform& transform = object.transform();
        const float perUnit = text.size / (font.capHeight() * kLayoutSize);
        return Mat4::trs(transform.position(), transform.rotation(), transform.lossyScale()) *
               Mat4::scaling({perUnit, -perUnit, 1.0f});
    }
};

}  // namespace orbitra
