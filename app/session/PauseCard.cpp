#include "session/PauseCard.h"

#include "gl/GlUiRenderer.h"

namespace orbitra::session {

namespace {

// The game's own dimming sprite, as its cards use it.
constexpr Rgba kDim{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void PauseCard::draw(GlUiRenderer& ui) {
    const UiRect canvas = ui.canvasRect();
    ui.drawOverlayPanel("dim", canvas, kDim);
    const float middle = canvas.origin.y + canvas.size.y * 0.5f;
    ui.drawOverlayText("PAUSED", {{0.0f, middle - 150.0f}, {720.0f, 70.0f}}, 44, kWhite, true);
    ui.drawOverlayText("TAP TO RESUME", {{0.0f, middle - 50.0f}, {720.0f, 100.0f}}, 64, kWhite, true);
}

}  // namespace orbitra::session
