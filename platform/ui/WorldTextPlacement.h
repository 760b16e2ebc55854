#pragma once

#include <algorithm>

#include "math/Mat4.h"
#include "orbitra/GameObject.h"
#include "orbitra/Ui.h"
#include "ui/FontAtlas.h"
#include "ui/TextLayout.h"
#include "ui/UiDrawList.h"
#include "ui/UiRect.h"

namespace orbitra {

// A world text is laid out as a canvas text of kLayoutSize in an unbounded box around the origin,
// then carried into the world by its placement: centred on its object, capitals its size high.
struct WorldTextPlacement {
    static constexpr float kLayoutSize = 100.0f;
    static constexpr UiRect kLayoutBox{{-1e5f, -1e5f}, {2e5f, 2e5f}};
    // The plate's reach beyond the text's lines, in ems.
    static constexpr Vec2 kPlatePadding{0.6f, 0.2f};

    // From layout coordinates (y down) to the text's place in the world.
    static Mat4 of(const GameObject& object, const WorldText& text, const FontAtlas& font) {
        const Transform& transform = object.transform();
        const float perUnit = text.size / (font.capHeight() * kLayoutSize);
        return Mat4::trs(transform.position(), transform.rotation(), transform.lossyScale()) *
               Mat4::scaling({perUnit, -perUnit, 1.0f});
    }

    // The list made afresh with the text in layout coordinates, on its plate if it has one.
    static void layOut(const WorldText& text, UiDrawList& list) {
        list.clear();
        if (!text.plate.empty()) {
            list.addSprite(text.plate, plateRect(text, list.font(text.bold)), text.plateColor);
        }
        list.addText(text.text, kLayoutBox, kLayoutSize, TextAlign::Center, text.color, text.bold);
    }

    // The plate's rectangle in layout coordinates: the text's lines, centred on the origin as the
    // layout sets them, with the padding around.
    static UiRect plateRect(const WorldText& text, const FontAtlas& font) {
        const auto lines = static_cast<std::size_t>(1 + std::count(text.text.begin(), text.text.end(), '\n'));
        const Vec2 size =
            Vec2{font.measure(text.text, 1.0f), TextLayout::blockHeight(font, lines)} + kPlatePadding * 2.0f;
        const Vec2 layoutSize = size * kLayoutSize;
        return {layoutSize * -0.5f, layoutSize};
    }
};

}  // namespace orbitra
