#pragma once

#include <string>
#include <vector>

#include "math/Rgba.h"
#include "ui/UiRect.h"

namespace orbitra {

class CameraView;
class GameObject;
class UiDrawList;
class World;

// What a screen shows, measured rather than drawn: the rectangle of every visible button and the
// ink of every visible text, with what is drawn behind each text, as the UI draw list lays out the
// canvases and a camera sees the world's texts. Layout rules (sizes, overlaps, contrast) are
// checked against it without a picture.
class ScreenLayout {
public:
    struct Target {
        const GameObject* object = nullptr;
        UiRect rect;
    };
    // A picture drawn behind a text where the text stands: its colour at the text's top and bottom.
    struct Layer {
        Rgba top;
        Rgba bottom;
    };
    struct Text {
        const GameObject* object = nullptr;
        std::string text;
        UiRect box;         // its plate's rectangle when it stands on one, else its ink
        UiRect ink;         // the glyphs' outlines, their distance-field margins left out
        float size = 0.0f;  // the em height it is set in, canvas units
        Rgba color;
        std::vector<Layer> behind;  // the lowest first; the sky lies beneath them all
        bool inWorld = false;

        // The lower of its contrasts at its top and at its bottom edge, over an opaque sky.
        float contrastOver(Rgba sky) const;
    };

    // The canvases of a built draw list over a canvas of that area. What lies under a popup's
    // full-screen backdrop (an image that blocks presses) or wholly under an opaque picture is
    // left out: it is neither read nor pressed.
    ScreenLayout(const UiDrawList& canvases, UiRect canvas);

    // Adds the world's texts in front of the camera as it shows them on the canvas; `scratch` lays
    // them out (its list is replaced).
    void addWorldTexts(const World& world, const CameraView& view, UiDrawList& scratch);

    const std::vector<Target>& targets() const { return targets_; }
    const std::vector<Text>& texts() const { return texts_; }
    UiRect canvas() const { return canvas_; }

private:
    // Forgets what an opaque picture drawn later hides entirely.
    void hideUnder(UiRect cover);

    UiRect canvas_;
    std::vector<Target> targets_;
    std::vector<Text> texts_;
};

}  // namespace orbitra
