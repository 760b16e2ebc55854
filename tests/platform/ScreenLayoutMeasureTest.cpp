// The screen's measure the layout test reads: buttons and texts as drawn, what lies behind a text
// and how it contrasts, and what a popup's backdrop or an opaque panel leaves out.

#include <gtest/gtest.h>

#include <filesystem>

#include "EngineHarness.h"
#include "orbitra/Render.h"
#include "orbitra/Ui.h"
#include "render/CameraView.h"
#include "ui/CanvasArea.h"
#include "ui/ContrastRatio.h"
#include "ui/FontAtlas.h"
#include "ui/ScreenLayout.h"
#include "ui/UiDrawList.h"

namespace orbitra::test {
namespace {

const FontAtlas& font() {
    // Loaded on first use and kept for the whole run, so the references handed out stay valid
    // across tests.
    static const FontAtlas face(std::filesystem::path(ORBITRA_FONT_DIR) / "DejaVuSans-Bold.ttf");
    return face;
}

class ScreenLayoutMeasureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sprite plain;
        plain.name = "plain";
        // Panels, buttons and the sign's plate name this sprite, so it is registered before any of
        // them is made.
        h.assets.addSprite(plain);
        h.start();
        canvas = &h.world().createObject("canvas");
        canvas->addComponent<Canvas>();
    }
    GameObject& element(const char* name, GameObject* parent, Vec2 origin, Vec2 size) {
        GameObject& o = h.world().createObject(name, parent);
        UiElement& e = o.addComponent<UiElement>();
        // With anchor and pivot both zero, anchoredPosition is the element's corner measured from
        // its parent's corner, so a test can read rectangles as origin plus size.
        e.anchor = {0, 0};
        e.pivot = {0, 0};
        e.anchoredPosition = origin;
        e.size = size;
        return o;
    }
    Image& panel(const char* name, Vec2 origin, Vec2 size, Rgba color) {
        Image& image = element(name, canvas, origin, size).addComponent<Image>();
        image.sprite = "plain";
        image.color = color;
        return image;
    }
    TextLabel& label(const char* name, GameObject* parent, Vec2 origin, Rgba color) {
        TextLabel& text = element(name, parent, origin, {300, 60}).addComponent<TextLabel>();
        text.text = "HELLO";
        text.fontSize = 40;
        text.color = color;
        return text;
    }
    ScreenLayout measure() {
        // The list is rebuilt from the world as it stands, so a test may add elements and measure
        // again.
        list.build(h.world(), std::nullopt);
        return ScreenLayout(list, canvasArea(1280));
    }

    EngineHarness h;
    // Must stay below h: members are initialised in order of declaration, and this one takes
    // h.assets.
    UiDrawList list{h.assets, font(), font()};
    GameObject* canvas = nullptr;
};

TEST(ContrastRatioTest, FollowsTheWebsRatioOfLuminances) {
    // The ratio is (lighter + 0.05) / (darker + 0.05), here 1.05 / 0.05 = 21; swapping the colours
    // changes nothing.
    EXPECT_NEAR(contrastRatio(Rgba::white(), Rgba::black()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(Rgba::black(), Rgba::white()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio({0.467f, 0.467f, 0.467f, 1}, Rgba::white()), 4.48f, 0.02f);  // #777 on white
    // Pure red has a luminance of 0.2126, which gives 0.2626 / 0.05 = 5.25.
    EXPECT_NEAR(contrastRatio(Rgba::red(), Rgba::black()), 5.25f, 0.01f);
    // Half of black over white leaves 0.5 * 0 + 0.5 * 1 = 0.5, mixed on the channel values as they
    // are.
    const Rgba half = blendOver({0, 0, 0, 0.5f}, Rgba::white());
    EXPECT_FLOAT_EQ(half.r, 0.5f);
}

TEST_F(ScreenLayoutMeasureTest, ATextContrastsWithTheLayersDrawnBehindItOverTheSky) {
    // The card spans y 100 to 400, so it lies behind the first label and stays clear of the second
    // at y 600.
    panel("card", {100, 100}, {500, 300}, {0.05f, 0.07f, 0.16f, 0.5f});
    label("onCard", canvas, {150, 150}, Rgba::white());
    label("onSky", canvas, {150, 600}, Rgba::white());
    const ScreenLayout layout = measure();
    ASSERT_EQ(layout.texts().size(), 2u);
    const ScreenLayout::Text& onCard = layout.texts()[0];
    const ScreenLayout::Text& onSky = layout.texts()[1];
    ASSERT_EQ(onCard.behind.size(), 1u);
    EXPECT_TRUE(onSky.behind.empty());
    const Rgba lightSky{0.98f, 0.94f, 0.68f, 1};
    EXPECT_LT(onSky.contrastOver(lightSky), 1.5f);
    // The red channel, for example, is 0.5 * 0.05 + 0.5 * 0.98 = 0.515: the card darkens the sky
    // enough to change the ratio.
    const Rgba throughCard = blendOver({0.05f, 0.07f, 0.16f, 0.5f}, lightSky);
    EXPECT_NEAR(onCard.contrastOver(lightSky), contrastRatio(Rgba::white(), throughCard), 0.01f);
    EXPECT_GT(onCard.contrastOver(Rgba::black()), 15.0f);
    // The ink lies inside the label's box, an em of 40 in it.
    EXPECT_FLOAT_EQ(onCard.size, 40.0f);
    EXPECT_TRUE(UiRect({{150, 150}, {300, 60}}).contains(onCard.ink.origin));
}

TEST_F(ScreenLayoutMeasureTest, ButtonsAreTargetsAndTheirLabelsTexts) {
    GameObject& button = element("button", canvas, {100, 900}, {300, 100});
    button.addComponent<Image>().sprite = "plain";
    button.addComponent<Button>();
    label("buttonLabel", &button, {0, 20}, Rgba::white());
    const ScreenLayout layout = measure();
    ASSERT_EQ(layout.targets().size(), 1u);
    EXPECT_EQ(layout.targets()[0].object, &button);
    // The target has the button's own size, not that of the label inside it.
    EXPECT_EQ(layout.targets()[0].rect.size, (Vec2{300, 100}));
    ASSERT_EQ(layout.texts().size(), 1u);
    EXPECT_EQ(layout.texts()[0].text, "HELLO");
}

TEST_F(ScreenLayoutMeasureTest, WhatAPopupsBackdropOrAnOpaquePanelCoversIsLeftOut) {
    label("underPanel", canvas, {150, 150}, Rgba::white());
    label("beside", canvas, {150, 700}, Rgba::white());
    // Made after the labels, the panel is drawn over them, where the card of the earlier test was
    // made first and lay behind. It spans (100, 100) to (600, 400) and so holds the first label's
    // box whole; the one at y 700 is outside.
    panel("panel", {100, 100}, {500, 300}, Rgba::white());
    EXPECT_EQ(measure().texts().size(), 1u) << "an opaque panel hides what it covers whole";

    // At half alpha the backdrop hides nothing by opacity; it is blocksPresses that makes the
    // measure drop "beside", which was drawn before it.
    panel("backdrop", {0, 0}, {720, 1280}, {0, 0, 0, 0.5f}).blocksPresses = true;
    label("onPopup", canvas, {150, 900}, Rgba::white());
    const ScreenLayout layout = measure();
    ASSERT_EQ(layout.texts().size(), 1u);
    EXPECT_EQ(layout.texts()[0].object->name(), "onPopup");
    // The white panel ends at y 400 and does not reach this label at y 900, so the backdrop is the
    // one layer counted.
    EXPECT_EQ(layout.texts()[0].behind.size(), 1u) << "the backdrop lies behind what it brings";
}

TEST_F(ScreenLayoutMeasureTest, ASignsPlateStandsBehindItAndTakesItsRoom) {
    const Camera& camera = h.world().createObject("camera").addComponent<Camera>();
    const auto sign = [&](const char* name, float x, const char* plate) {
        GameObject& object = h.world().createObject(name);
        object.transform().setPosition({x, 0, 10});
        WorldText& text = object.addComponent<WorldText>();
        text.text = "TAP";
        text.plate = plate;
        text.plateColor = {0.05f, 0.07f, 0.16f, 0.75f};
    };
    sign("plated", -2, "plain");
    sign("bare", 2, "");
    // The list has not been built here, so the texts found come from addWorldTexts alone, in the
    // order the signs were made.
    ScreenLayout layout(list, canvasArea(1280));
    layout.addWorldTexts(h.world(), CameraView(camera, 720.0f / 1280.0f), list);
    ASSERT_EQ(layout.texts().size(), 2u);
    const ScreenLayout::Text& plated = layout.texts()[0];
    const ScreenLayout::Text& bare = layout.texts()[1];
    const Rgba lightSky{0.98f, 0.94f, 0.68f, 1};
    EXPECT_LT(bare.contrastOver(lightSky), 1.5f) << "white straight on a light sky";
    ASSERT_EQ(plated.behind.size(), 1u);
    EXPECT_NEAR(plated.contrastOver(lightSky),
                contrastRatio(Rgba::white(), blendOver({0.05f, 0.07f, 0.16f, 0.75f}, lightSky)), 0.01f);
    // The plate reaches beyond the ink on every side, and the text takes the plate's room.
    EXPECT_LT(plated.box.origin.x, plated.ink.origin.x);
    EXPECT_LT(plated.box.origin.y, plated.ink.origin.y);
    EXPECT_GT(plated.box.origin.x + plated.box.size.x, plated.ink.origin.x + plated.ink.size.x);
    EXPECT_GT(plated.box.origin.y + plated.box.size.y, plated.ink.origin.y + plated.ink.size.y);
    // Without a plate there is nothing to add to the ink, so the box is just as large.
    EXPECT_EQ(bare.box.size, bare.ink.size);
}

}  // namespace
}  // namespace orbitra::test
