/*
 * Tells the class registry, component by component, which fields data files and tools may read or
 * write and what each value must satisfy. registerEngineComponents calls one function per group,
 * and each hands the registry a lambda that fills that class's ClassBuilder. A rule such as
 * atLeast, range, check or sprite belongs to the field or property named just before it, so the
 * order within a chain matters. Enumerations and bindings travel as text: properties convert them
 * with EnumWords, bindingText and parseBinding, and the two parsers throw EngineError on text they
 * don't accept.
 */
#include "reflect/EngineComponents.h"

#include <array>
#include <string>
#include <utility>

#include "orbitra/Animation.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"
#include "orbitra/Sound.h"
#include "orbitra/Ui.h"
#include "render/MeshShapes.h"

namespace orbitra {

namespace {

// An enumeration stored as one of a fixed set of words.
template <class E, std::size_t N>
struct EnumWords {
    // Used only to word parse's error. It is separate from the name given to property(), so
    // renaming a property means changing both.
    const char* field;
    std::array<std::pair<E, const char*>, N> words;

    // The first entry with this value wins, so two words for one value would both parse but only
    // the earlier would be written back.
    std::string name(E value) const {
        for (const auto& [e, word] : words) {
            if (e == value) {
                return word;
            }
        }
        // Reached only by a value with no entry in the table; a new enumerator therefore needs its
        // word added.
        return {};
    }
    // The match is exact, including case: "left" parses and "Left" throws. The list of choices is
    // gathered during the search, ready for the message if nothing matches.
    E parse(const std::string& word) const {
        std::string choices;
        for (const auto& [e, w] : words) {
            if (word == w) {
                return e;
            }
            // The comma goes before each word but the first, giving "left, center, right".
            choices += choices.empty() ? w : std::string(", ") + w;
        }
        // For example: field 'align' expects one of left, center, right, not 'middle'.
        throw EngineError(std::string("field '") + field + "' expects one of " + choices + ", not '" + word + "'");
    }
};

// The count must equal the number of words. A larger one would still compile, but the spare
// entries would hold null words for parse to compare with.
constexpr EnumWords<TextAlign, 3> kAlignWords{
    "align", {{{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}}}};
constexpr EnumWords<FillDirection, 3> kFillWords{"fillDirection",
                                                 {{{FillDirection::Horizontal, "horizontal"},
                                                   {FillDirection::Vertical, "vertical"},
                                                   {FillDirection::Radial, "radial"}}}};

// A binding is written "Class.operation".
std::string bindingText(const Binding& b) { return b.empty() ? std::string() : b.className + "." + b.operation; }

// Checks the form only, not whether such a class or operation exists. Empty text is accepted and
// gives a default Binding.
Binding parseBinding(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const std::size_t dot = text.find('.');
    // Exactly one dot, with text on both sides: "Door.open" passes, while "open", ".open", "Door."
    // and "Door.open.now" throw.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() ||
        text.find('.', dot + 1) != std::string::npos) {
        throw EngineError("a binding is written Class.operation, not '" + text + "'");
    }
    // In "Door.open" the dot is at 4, so the parts are "Door" and "open".
    return {text.substr(0, dot), text.substr(dot + 1)};
}

void registerRendering(ClassRegistry& r) {
    r.addComponent<MeshRenderer>([](ClassBuilder<MeshRenderer>& b) {
        b.field("mesh", &MeshRenderer::mesh)
            .mesh()
            .field("sharp", &MeshRenderer::sharp)
            .field("shadow", &MeshRenderer::shadow)
            .property(
                "material", [](const MeshRenderer& m) { return m.material(); },
                [](MeshRenderer& m, MaterialRef material) {
                    // The "color" getter below reads through the material, so a null one must not
                    // get in by this path.
                    if (!material) {
                        throw EngineError("field 'material' expects a material");
                    }
                    m.setMaterial(std::move(material));
                })
            .property(
                "color", [](const MeshRenderer& m) { return m.material()->color; },
                [](MeshRenderer& m, Rgba color) { m.ownMaterial().color = color; });
    });
    // The clip planes are checked against each other's current value, so the order of writing them
    // matters. To go from 1 and 100 to 200 and 500, farClip must come first, because a nearClip of
    // 200 fails against a farClip of 100. The fieldOfView limit keeps half the angle under 90
    // degrees, where the tangent CameraView takes of it has no finite value.
    r.addComponent<Camera>([](ClassBuilder<Camera>& b) {
        b.field("background", &Camera::background)
            .field("fogBackground", &Camera::fogBackground)
            .field("fieldOfView", &Camera::fieldOfView)
            .range(1.0f, 179.0f)
            .field("depth", &Camera::depth)
            .field("nearClip", &Camera::nearClip)
            .check([](const Camera& c, float near) { return near > 0.0f && near < c.farClip; },
                   "must be more than 0 and less than farClip")
            .field("farClip", &Camera::farClip)
            .check([](const Camera& c, float far) { return far > c.nearClip; }, "must be more than nearClip")
            .field("shake", &Camera::shake)
            .atLeast(0.0f)
            .field("shakeAmount", &Camera::shakeAmount)
            .atLeast(0.0f);
    });
    // DrawList multiplies the color by the intensity, so a negative one would give negative light.
    r.addComponent<Light>([](ClassBuilder<Light>& b) {
        b.field("color", &Light::color).field("intensity", &Light::intensity).atLeast(0.0f);
    });
    // Zero is allowed and means no blur: it becomes a sigma of 0, under the smallest for which
    // BlurKernel::gaussian makes taps.
    r.addComponent<BlurEffect>(
        [](ClassBuilder<BlurEffect>& b) { b.field("radius", &BlurEffect::radius).atLeast(0.0f); });
    // gravity has no lower bound, unlike the other numbers here, so it may be negative.
    r.addComponent<ParticleBurst>([](ClassBuilder<ParticleBurst>& b) {
        b.field("count", &ParticleBurst::count)
            .atLeast(0.0f)
            .field("speed", &ParticleBurst::speed)
            .atLeast(0.0f)
            .field("lifetime", &ParticleBurst::lifetime)
            .atLeast(0.0f)
            .field("size", &ParticleBurst::size)
            .atLeast(0.0f)
            .field("color", &ParticleBurst::color)
            .field("gravity", &ParticleBurst::gravity);
    });
}

void registerPhysics(ClassRegistry& r) {
    // center and isTrigger are members of the base Collider, so their pointers don't match the
    // builder's own class and the value type can't be deduced. Naming it lets the pointer convert
    // to one of BoxCollider. The floor on size holds for each coordinate, and a zero makes a flat
    // box.
    r.addComponent<BoxCollider>([](ClassBuilder<BoxCollider>& b) {
        b.template field<Vec3>("center", &Collider::center)
            .field("size", &BoxCollider::size)
            .atLeast(0.0f)
            .template field<bool>("isTrigger", &Collider::isTrigger);
    });
    // The base members need their types spelled out as for BoxCollider. A radius of zero is valid
    // and makes the ball a point.
    r.addComponent<SphereCollider>([](ClassBuilder<SphereCollider>& b) {
        b.template field<Vec3>("center", &Collider::center)
            .field("radius", &SphereCollider::radius)
            .atLeast(0.0f)
            .template field<bool>("isTrigger", &Collider::isTrigger);
    });
    r.addComponent<RigidBody>([](ClassBuilder<RigidBody>& b) { b.field("isKinematic", &RigidBody::isKinematic); });
}

void registerAnimationAndSound(ClassRegistry& r) {
    // "clip" has a getter and no setter: tools can see which clip lastClip reports but can't
    // choose one by writing it.
    r.addComponent<AnimationPlayer>([](ClassBuilder<AnimationPlayer>& b) {
        b.field("clips", &AnimationPlayer::clips).readOnly("clip", [](const AnimationPlayer& a) {
            return a.lastClip();
        });
    });
    // sound() constrains playOnShow, not volume, which has a floor here but no ceiling.
    r.addComponent<SoundPlayer>([](ClassBuilder<SoundPlayer>& b) {
        b.field("volume", &SoundPlayer::volume).atLeast(0.0f).field("playOnShow", &SoundPlayer::playOnShow).sound();
    });
}

void registerUi(ClassRegistry& r) {
    r.addComponent<Canvas>([](ClassBuilder<Canvas>& b) { b.field("sortOrder", &Canvas::sortOrder); });
    // A range covers every number of a value, so an anchor of 0.5 and 1.2 is refused for its
    // second number. anchoredPosition has no rule and may be negative.
    r.addComponent<UiElement>([](ClassBuilder<UiElement>& b) {
        b.field("anchor", &UiElement::anchor)
            .range(0.0f, 1.0f)
            .field("pivot", &UiElement::pivot)
            .range(0.0f, 1.0f)
            .field("anchoredPosition", &UiElement::anchoredPosition)
            .field("size", &UiElement::size)
            .atLeast(0.0f)
            .field("popIn", &UiElement::popIn)
            .atLeast(0.0f)
            .field("stretch", &UiElement::stretch);
    });
    // The align setter parses before it assigns, so an unknown word throws and leaves the label's
    // alignment as it was.
    r.addComponent<TextLabel>([](ClassBuilder<TextLabel>& b) {
        b.field("text", &TextLabel::text)
            .field("color", &TextLabel::color)
            .field("fontSize", &TextLabel::fontSize)
            .atLeast(0.0f)
            .property(
                "align", [](const TextLabel& t) { return kAlignWords.name(t.align); },
                [](TextLabel& t, const std::string& word) { t.align = kAlignWords.parse(word); })
            .field("bold", &TextLabel::bold)
            .field("plate", &TextLabel::plate)
            .sprite()
            .field("plateColor", &TextLabel::plateColor);
    });
    r.addComponent<WorldText>([](ClassBuilder<WorldText>& b) {
        b.field("text", &WorldText::text)
            .field("color", &WorldText::color)
            .field("size", &WorldText::size)
            .atLeast(0.0f)
            .field("bold", &WorldText::bold)
            .field("sharp", &WorldText::sharp)
            .field("plate", &WorldText::plate)
            .sprite()
            .field("plateColor", &WorldText::plateColor);
    });
    // fill goes through fillAmount and setFillAmount instead of a member pointer, and its 0 to 1
    // range follows the property as it would a field.
    r.addComponent<Image>([](ClassBuilder<Image>& b) {
        b.field("sprite", &Image::sprite)
            .sprite()
            .field("color", &Image::color)
            .property(
                "fill", [](const Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.setFillAmount(f); })
            .range(0.0f, 1.0f)
            .property(
                "fillDirection", [](const Image& i) { return kFillWords.name(i.fillDirection); },
                [](Image& i, const std::string& word) { i.fillDirection = kFillWords.parse(word); })
            .field("blocksPresses", &Image::blocksPresses)
            .field("fadeOut", &Image::fadeOut)
            .atLeast(0.0f)
            .field("track", &Image::track)
            .sprite();
    });
    // onPress reads and writes as "Class.operation" text; malformed text throws in parseBinding
    // before the button's binding is touched.
    r.addComponent<Button>([](ClassBuilder<Button>& b) {
        b.field("interactable", &Button::interactable)
            .field("choice", &Button::choice)
            .field("passesWhileInactive", &Button::passesWhileInactive)
            .property(
                "onPress", [](const Button& button) { return bindingText(button.onPress); },
                [](Button& button, const std::string& text) { button.onPress = parseBinding(text); });
    });
    r.addComponent<TouchArea>([](ClassBuilder<TouchArea>& b) {
        b.property(
            "onPointerDown", [](const TouchArea& t) { return bindingText(t.onPointerDown); },
            [](TouchArea& t, const std::string& text) { t.onPointerDown = parseBinding(text); });
    });
}

}  // namespace

void registerEngineComponents(ClassRegistry& registry) {
    registerRendering(registry);
    registerPhysics(registry);
    registerAnimationAndSound(registry);
    registerUi(registry);
}

}  // namespace orbitra
