#pragma once

// The UI model: a 720 x 1280 canvas of placed elements (labels, images, buttons, the touch
// area), the bindings that controls call, and text in the world.

#include <string>

#include "math/Rgba.h"
#include "math/Scalar.h"
#include "math/Vec2.h"
#include "orbitra/Component.h"

namespace orbitra {

// A control's action: an operation of a behaviour class, run at press time on the scene's single
// live instance of that class (for example gameManager.continueForDiamond).
struct Binding {
    std::string className;
    std::string operation;

    bool empty() const { return className.empty(); }
    bool operator==(const Binding&) const = default;
};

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

// The root of a screen-space UI tree: a 720 x 1280 portrait surface, origin top-left, that front
// ends scale to the window. Canvases draw in ascending sort order.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";
    static constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

    int sortOrder = 0;
    ComponentKind kind() const override { return ComponentKind::Canvas; }
};

// Placement of a UI object inside its parent's rectangle: the anchor is a point of the parent
// (0..1 each way, top-left origin), the pivot the matching point of this element, and the
// anchored position the offset between them in canvas units.
class UiElement : public ComponentOf<UiElement> {
public:
    static constexpr const char* kTypeName = "UiElement";

    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100.0f, 100.0f};
    // Seconds over which the element grows into its place each time it is shown (a card that
    // pops up); 0 for none.
    float popIn = 0.0f;
    // Fills the parent's rectangle whatever its size (a full-screen backdrop or touch area); the
    // anchor, pivot, position and size are then unused.
    bool stretch = false;
};

enum class TextAlign { Left, Center, Right };

// Text drawn in its object's UI rectangle.
class TextLabel : public ComponentOf<TextLabel> {
public:
    static constexpr const char* kTypeName = "TextLabel";

    std::string text;
    Rgba color = Rgba::white();
    float fontSize = 40.0f;
    TextAlign align = TextAlign::Center;
    // Set in the bold face (titles, buttons).
    bool bold = false;
    // A sprite drawn across the label's rectangle behind the text while there is text, so that a
    // message of any colour reads over whatever lies beneath; empty for none.
    std::string plate;
    Rgba plateColor{0.08f, 0.1f, 0.2f, 0.85f};
};

enum class FillDirection { Horizontal, Vertical, Radial };

// A sprite drawn in its object's UI rectangle, possibly only partly filled (bars and meters).
class Image : public ComponentOf<Image> {
public:
    static constexpr const char* kTypeName = "Image";

    std::string sprite;
    Rgba color = Rgba::white();
    FillDirection fillDirection = FillDirection::Horizontal;
    // Takes presses so that nothing beneath it does (modal panels).
    bool blocksPresses = false;
    // Seconds over which the image fades away each time it is shown (a flash); 0 for none.
    float fadeOut = 0.0f;
    // A sprite drawn across the whole rectangle behind the image while the image is drawn: the
    // track of a bar that fills, so that it goes when the image is switched off; empty for none.
    std::string track;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

private:
    float fillAmount_ = 1.0f;
};

// A pressable control; its look is the Image on the same object. A button that is not
// interactable still takes the press (nothing beneath it gets it) but does nothing.
class Button : public ComponentOf<Button> {
public:
    static constexpr const char* kTypeName = "Button";

    bool interactable = true;
    // One of a set of options (a mode switch), where the chosen one is the one that cannot be
    // pressed: it keeps its full colours, and the options still to choose are drawn paler.
    bool choice = false;
    // While not interactable, presses go through it to whatever lies beneath (a button over the
    // play area that is not ready yet), and it is drawn paler, as waiting rather than switched off.
    bool passesWhileInactive = false;
    Binding onPress;
};

// A UI rectangle that reports every pointer going down on it (the full-screen play area).
class TouchArea : public ComponentOf<TouchArea> {
public:
    static constexpr const char* kTypeName = "TouchArea";

    Binding onPointerDown;
};

// Text standing in the 3D scene at its object's placement (the level label and its hint, the
// lessons' signs over the track).
class WorldText : public ComponentOf<WorldText> {
public:
    static constexpr const char* kTypeName = "WorldText";

    std::string text;
    Rgba color = Rgba::white();
    // The height of a capital letter, in world units.
    float size = 1.0f;
    bool bold = false;
    // Drawn after its camera's blur, so that a label of a menu standing in the world stays crisp
    // over the softened scene.
    bool sharp = false;
    // A sprite drawn around the text's lines, so that a sign reads over whatever stands behind it
    // on the track; empty for none.
    std::string plate;
    Rgba plateColor{0.08f, 0.1f, 0.2f, 0.85f};
};

}  // namespace orbitra
