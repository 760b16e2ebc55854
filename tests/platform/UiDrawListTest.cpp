#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "EngineHarness.h"
#include "orbitra/EngineError.h"
#include "orbitra/Ui.h"
#include "ui/FontAtlas.h"
#include "ui/UiDrawList.h"

namespace orbitra::test {
namespace {

// Any name but "bold" gives the regular face. The first call loads both fonts, and they stay
// loaded, so the references remain good for the list that is given them.
const FontAtlas& face(const char* file) {
    static const FontAtlas regular(std::filesystem::path(ORBITRA_FONT_DIR) / "DejaVuSans.ttf");
    static const FontAtlas bold(std::filesystem::path(ORBITRA_FONT_DIR) / "DejaVuSans-Bold.ttf");
    return std::string_view(file) == "bold" ? bold : regular;
}

// A canvas with a button (an image and a label) and a progress bar.
class UiDrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sprite button;
        button.name = "button";
        h.assets.addSprite(button);
        h.start();
        canvas = &h.world().createObject("canvas");
        canvas->addComponent<Canvas>();
        // Centred on (360, 900), the button covers x 210 to 510 and y 840 to 960. The positions in
        // the tests below are worked out from this.
        playButton = &element("play", canvas, {360, 900}, {300, 120});
        playImage = &playButton->addComponent<Image>();
        playImage->sprite = "button";
        play = &playButton->addComponent<Button>();
        // The centre is relative to the button's corner: (210 + 150, 840 + 60) is (360, 900), so
        // the label covers x 220 to 500 and y 850 to 950.
        playLabel = &element("playLabel", playButton, {150, 60}, {280, 100}).addComponent<TextLabel>();
        playLabel->text = "PLAY";
        playLabel->bold = true;
        // The bar covers x 160 to 560 and y 185 to 215.
        bar = &element("bar", canvas, {360, 200}, {400, 30}).addComponent<Image>();
    }
    // An element centred on a point of its parent's rectangle.
    GameObject& element(const char* name, GameObject* parent, Vec2 centre, Vec2 size) {
        GameObject& o = h.world().createObject(name, parent);
        UiElement& e = o.addComponent<UiElement>();
        // Anchoring at the parent's top-left corner makes the position an offset from there. The
        // pivot keeps its default, which puts that position at the element's centre.
        e.anchor = {0, 0};
        e.anchoredPosition = centre;
        e.size = size;
        return o;
    }
    // Rebuilds the one list for the current world. The argument is the point where a press is
    // being held, or nothing when there is none.
    const UiDrawList& build(std::optional<Vec2> held = std::nullopt) {
        list.build(h.world(), held);
        return list;
    }
    // Both at() and get() throw on a wrong index or a wrong kind of item, so a changed order fails
    // the test instead of reading something else.
    const SpriteQuad& sprite(std::size_t item) { return std::get<SpriteQuad>(list.items().at(item)); }
    const TextRun& text(std::size_t item) { return std::get<TextRun>(list.items().at(item)); }
    // The top of the label's first glyph quad.
    float firstGlyphTop(std::size_t item) { return list.glyphs()[text(item).firstGlyph].rect.origin.y; }

    // Must be declared before list, whose initialiser uses h.assets: members are constructed in
    // the order of their declaration.
    EngineHarness h;
    UiDrawList list{h.assets, face("regular"), face("bold")};
    GameObject* canvas = nullptr;
    GameObject* playButton = nullptr;
    Image* playImage = nullptr;
    Button* play = nullptr;
    TextLabel* playLabel = nullptr;
    Image* bar = nullptr;
};

TEST_F(UiDrawListTest, ItemsFollowTheDrawOrderOfCanvasesAndTheirTrees) {
    GameObject& top = h.world().createObject("top");
    top.addComponent<Canvas>().sortOrder = 5;
    element("badge", &top, {100, 100}, {50, 50}).addComponent<Image>().color = Rgba::red();
    canvas->getComponent<Canvas>()->sortOrder = 1;
    GameObject& hidden = element("hidden", canvas, {10, 10}, {5, 5});
    hidden.addComponent<Image>();
    hidden.setActive(false);

    build();
    // Button, label, bar and the badge of the canvas with the higher sortOrder. The inactive
    // object would have made it five.
    ASSERT_EQ(list.items().size(), 4u);
    EXPECT_EQ(sprite(0).sprite, h.assets.sprite("button"));
    EXPECT_EQ(sprite(0).rect.origin, (Vec2{210, 840}));
    EXPECT_TRUE(text(1).bold);
    EXPECT_EQ(sprite(2).sprite, nullptr);  // the bar names no sprite: a plain rectangle
    EXPECT_EQ(sprite(3).color, Rgba::red());
}

TEST_F(UiDrawListTest, FillsShowPartOfTheirRectangle) {
    bar->setFillAmount(0.25f);
    bar->fillDirection = FillDirection::Horizontal;
    // The count is checked after the build and before the item is read, so a missing bar gives an
    // empty rectangle and a failed comparison, not an exception.
    const UiRect horizontal = build().items().size() == 3 ? sprite(2).shownPart() : UiRect{};
    EXPECT_EQ(horizontal.origin, (Vec2{160, 185}));  // from the left
    // A quarter of the width: 0.25 * 400 is 100.
    EXPECT_EQ(horizontal.size, (Vec2{100, 30}));

    bar->fillDirection = FillDirection::Vertical;
    const UiRect vertical = build().items().size() == 3 ? sprite(2).shownPart() : UiRect{};
    // A quarter of the height is 7.5, and the bottom edge is at 215, so the shown part starts at
    // 207.5.
    EXPECT_EQ(vertical.origin, (Vec2{160, 207.5f}));  // from the bottom
    EXPECT_EQ(vertical.size, (Vec2{400, 7.5f}));

    bar->fillDirection = FillDirection::Radial;
    build();
    EXPECT_EQ(sprite(2).fill, 0.25f);  // the shader cuts the sector
    // A sector can't be expressed as a smaller rectangle, so the full one is passed on together
    // with the fill.
    EXPECT_EQ(sprite(2).shownPart().size, (Vec2{400, 30}));

    bar->setFillAmount(0.0f);
    EXPECT_EQ(build().items().size(), 2u);  // an empty bar draws nothing
}

TEST_F(UiDrawListTest, ABarsTrackDrawsBehindItHoweverLittleIsFilledAndGoesWithIt) {
    Sprite track;
    track.name = "track";
    h.assets.addSprite(track);
    bar->track = "track";
    bar->setFillAmount(0.0f);
    ASSERT_EQ(build().items().size(), 3u);
    EXPECT_EQ(sprite(2).sprite, h.assets.sprite("track"));
    EXPECT_EQ(sprite(2).rect.size, (Vec2{400, 30}));
    bar->setFillAmount(0.5f);
    ASSERT_EQ(build().items().size(), 4u);
    EXPECT_EQ(sprite(2).sprite, h.assets.sprite("track")) << "the track lies under the fill";
    EXPECT_EQ(sprite(3).fill, 0.5f);
    bar->enabled = false;
    EXPECT_EQ(build().items().size(), 2u) << "switched off, the bar leaves nothing behind";
}

TEST_F(UiDrawListTest, WhollyTransparentImagesAndLabelsDrawNothing) {
    bar->color.a = 0.0f;
    playLabel->color.a = 0.0f;
    build();
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(sprite(0).sprite, h.assets.sprite("button"));
    bar->color.a = 0.01f;
    // The bar is back beside the button's image, while the label stays out with its alpha of zero.
    EXPECT_EQ(build().items().size(), 2u);  // faint is still drawn
}

TEST_F(UiDrawListTest, TheButtonHeldDownIsDarkerAndLowerWithItsLabel) {
    build();
    // Copied, not referenced, because the next build replaces the items.
    const SpriteQuad idle = sprite(0);
    const float idleText = firstGlyphTop(1);
    EXPECT_EQ(idle.adjust, ColorAdjust{});

    // This point is inside the button. The one used at the end, x 600, is past its right edge at
    // 510 but at the same height.
    build(Vec2{300, 880});
    EXPECT_EQ(sprite(0).adjust, UiDrawList::kPressedImage);
    EXPECT_EQ(sprite(0).rect.origin.y, idle.rect.origin.y + UiDrawList::kPressedDrop);
    EXPECT_EQ(sprite(0).pressDrop, UiDrawList::kPressedDrop);
    EXPECT_FLOAT_EQ(firstGlyphTop(1), idleText + UiDrawList::kPressedDrop);
    // Pressing moves the label but leaves its colour alone; only the image is darkened.
    EXPECT_EQ(text(1).color, Rgba::white());
    EXPECT_EQ(sprite(2).adjust, ColorAdjust{});  // the bar is no part of the button

    build(Vec2{600, 880});  // held beside it
    EXPECT_EQ(sprite(0).adjust, ColorAdjust{});
}

TEST_F(UiDrawListTest, AButtonUnderAModalPanelIsNotPressed) {
    // Covers x 0 to 720 and y 0 to 1280, the held point included. As the canvas's last child it
    // lies above the button, and its own image comes after the others, so item 0 is still the
    // button.
    GameObject& modal = element("modal", canvas, {360, 640}, {720, 1280});
    modal.addComponent<Image>().blocksPresses = true;
    build(Vec2{300, 880});
    EXPECT_EQ(sprite(0).adjust, ColorAdjust{});
    EXPECT_EQ(sprite(0).pressDrop, 0.0f);
}

TEST_F(UiDrawListTest, AButtonThatIsNotInteractableIsGreyedWithItsTextFaded) {
    play->interactable = false;
    // Opaque and strongly coloured, so that both a lower alpha and a smaller gap between red and
    // blue can be seen in the result.
    playLabel->color = {1.0f, 0.8f, 0.2f, 1.0f};
    build(Vec2{300, 880});  // held down on, it still does not look pressed
    EXPECT_EQ(sprite(0).adjust, UiDrawList::kInactiveImage);
    EXPECT_EQ(sprite(0).pressDrop, 0.0f);
    const Rgba faded = text(1).color;
    EXPECT_LT(faded.a, 1.0f);
    EXPECT_LT(faded.r - faded.b, 0.8f - 0.2f);  // greyer than the label's own colour
    EXPECT_EQ(faded, UiDrawList::kInactiveText.apply(playLabel->color));
}

// A mode switch: the chosen option, which cannot be pressed, keeps its colours; the one still to
// choose is paler until it is held down.
TEST_F(UiDrawListTest, AChoiceIsInFullColourWhenChosenAndPalerWhileItCanBePressed) {
    play->choice = true;
    play->interactable = false;
    build();
    EXPECT_EQ(sprite(0).adjust, ColorAdjust{});
    EXPECT_EQ(text(1).color, playLabel->color);

    play->interactable = true;
    build();
    EXPECT_EQ(sprite(0).adjust, UiDrawList::kPaleImage);
    EXPECT_EQ(text(1).color, UiDrawList::kPaleText.apply(playLabel->color));
    build(Vec2{300, 880});
    EXPECT_EQ(sprite(0).adjust, UiDrawList::kPressedImage);
}

// A button not ready yet lets presses through: held down on, it neither looks pressed nor greyed.
TEST_F(UiDrawListTest, AButtonThatPassesWhileInactiveIsPaleAndNeverPressed) {
    play->passesWhileInactive = true;
    play->interactable = false;
    build(Vec2{300, 880});
    EXPECT_EQ(sprite(0).adjust, UiDrawList::kPaleImage);
    EXPECT_EQ(sprite(0).pressDrop, 0.0f);
}

// A message on a plate: the plate fills the label's rectangle behind the text, and goes with it.
TEST_F(UiDrawListTest, ALabelsPlateIsDrawnBehindItsTextWhileItHasText) {
    Sprite pill;
    pill.name = "pill";
    h.assets.addSprite(pill);
    playLabel->plate = "pill";
    build();
    ASSERT_EQ(list.items().size(), 4u);
    EXPECT_EQ(sprite(1).color, playLabel->plateColor);
    EXPECT_EQ(sprite(1).rect.size, (Vec2{280, 100}));
    EXPECT_TRUE(std::holds_alternative<TextRun>(list.items().at(2)));
    playLabel->text.clear();
    build();
    EXPECT_EQ(list.items().size(), 2u);
}

// Shown again, a flash starts opaque and fades away, and a card grows into place with its
// contents about its pivot, overshooting a little before it settles.
TEST_F(UiDrawListTest, AFlashFadesAndACardPopsInEachTimeTheyAreShown) {
    playImage->fadeOut = 0.5f;
    playButton->getComponent<UiElement>()->popIn = 0.25f;
    playButton->setActive(false);
    h.engine->runFrames(60);
    playButton->setActive(true);
    build();
    const SpriteQuad shown = sprite(0);
    EXPECT_EQ(shown.color.a, 1.0f);
    EXPECT_NEAR(shown.rect.size.x, 300 * 0.7f, 1e-3f);
    EXPECT_EQ(shown.rect.origin + shown.rect.size * 0.5f, (Vec2{360, 900}));  // grows about its centre
    h.engine->runFrames(12);  // 0.2 s: past the settled size, coming back
    build();
    EXPECT_GT(sprite(0).rect.size.x, 300.0f);
    EXPECT_NEAR(sprite(0).color.a, 0.6f, 0.01f);
    h.engine->runFrames(30);
    build();
    ASSERT_EQ(list.items().size(), 2u);  // the image has faded away: the label and the bar are left
    EXPECT_EQ(std::get<TextRun>(list.items().at(0)).color, Rgba::white());
}

TEST_F(UiDrawListTest, LabelTextIsSetInsideItsRectangle) {
    playLabel->text = "PLAY THE WHOLE GAME AGAIN";
    build();
    const TextRun& run = text(1);
    // The text has 21 letters. This check also keeps the loop below from passing because it had
    // nothing to look at.
    EXPECT_GT(run.glyphCount, 15u);
    // That is 5 pixels. Text set smaller has a narrower margin, which makes the checks below
    // slightly looser, never stricter.
    const float margin = 6.0f / 48.0f * 40.0f;  // the distance field's margin at no more than the asked size
    for (std::size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
        const UiRect& quad = list.glyphs()[i].rect;
        EXPECT_GE(quad.origin.x + margin, 220.0f);
        EXPECT_LE(quad.origin.x + quad.size.x - margin, 500.0f);
        EXPECT_GE(quad.origin.y + margin, 850.0f);
        EXPECT_LE(quad.origin.y + quad.size.y - margin, 950.0f);
    }
}

TEST_F(UiDrawListTest, LightTextCastsAShadowAndDarkTextNone) {
    build();
    EXPECT_GT(text(1).shadow.a, 0.0f);
    EXPECT_GT(text(1).shadowOffset.y, 0.0f);
    // The shadow depends on the label's own colour: this dark blue gets one with no alpha.
    playLabel->color = {0.1f, 0.15f, 0.3f, 1.0f};
    build();
    EXPECT_EQ(text(1).shadow.a, 0.0f);
}

TEST_F(UiDrawListTest, ScaleShrinksAnElementAboutItsPivot) {
    playButton->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    build();
    // Half of 300 by 120 is 150 by 60, still centred on (360, 900), so the corner moves to (360 -
    // 75, 900 - 30).
    EXPECT_EQ(sprite(0).rect.origin, (Vec2{285, 870}));
    EXPECT_EQ(sprite(0).rect.size, (Vec2{150, 60}));
}

TEST_F(UiDrawListTest, PanelsOfAFrontEndNameKnownSprites) {
    list.clear();
    list.addSprite("button", {{0, 0}, {10, 10}}, Rgba::white());
    list.addSprite("", {{0, 0}, {10, 10}}, Rgba::white());
    list.addText("SKIP", {{0, 0}, {200, 80}}, 40, TextAlign::Center, Rgba::white(), true);
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(sprite(0).sprite, h.assets.sprite("button"));
    EXPECT_EQ(sprite(1).sprite, nullptr);
    EXPECT_EQ(text(2).glyphCount, 4u);
    // A name that was never registered throws, so a misspelling can't pass as a plain rectangle.
    EXPECT_THROW(list.addSprite("buton", {{0, 0}, {10, 10}}, Rgba::white()), EngineError);
}

}  // namespace
}  // namespace orbitra::test
