/*
 * Draws the two replay overlays in canvas units, placed from the canvas rectangle's origin so that
 * they follow it. Neither keeps any state, so they have to be drawn again for each picture.
 */
#include "session/ReplayBadge.h"

#include "gl/GlUiRenderer.h"

namespace orbitra::session {

namespace {

constexpr Rgba kPanel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kRed{0.85f, 0.12f, 0.12f, 1.0f};
constexpr Rgba kInk{0.16f, 0.18f, 0.24f, 1.0f};

}  // namespace

void ReplayBadge::draw(GlUiRenderer& ui) {
    const UiRect canvas = ui.canvasRect();
    // Centred on a canvas 720 wide: 264 on each side of the 192 badge.
    const UiRect badge{{canvas.origin.x + 264.0f, canvas.origin.y + 24.0f}, {192.0f, 64.0f}};
    ui.drawOverlayPanel("buttonOrange", badge, kPanel);
    ui.drawOverlayText("REPLAY", badge, 36, kWhite, true);
}

void ReplayBadge::drawRefusal(GlUiRenderer& ui, std::string_view why) {
    const UiRect canvas = ui.canvasRect();
    ui.drawOverlayPanel("dim", canvas, kPanel);
    const float middle = canvas.origin.y + canvas.size.y * 0.5f;
    ui.drawOverlayPanel("card", {{60.0f, middle - 220.0f}, {600.0f, 440.0f}}, kPanel);
    ui.drawOverlayText("NO REPLAY", {{60.0f, middle - 190.0f}, {600.0f, 80.0f}}, 52, kRed, true);
    // The reason has 240 units of height, from 90 above the middle to 150 below, where the closing
    // line begins.
    ui.drawOverlayText(why, {{100.0f, middle - 90.0f}, {520.0f, 240.0f}}, 26, kInk, false);
    ui.drawOverlayText("BACK TO CLOSE", {{60.0f, middle + 150.0f}, {600.0f, 50.0f}}, 26, kInk, true);
}

}  // namespace orbitra::session
