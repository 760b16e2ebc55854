/*
 * Checks that sprite files load into `Sprite` values and that a broken file gives one exact error.
 * The tests write files to a temporary folder and load it whole, so scenes and prefabs that name a
 * sprite are checked along with the sprites themselves; one test loads the game's own assets
 * instead. The table of bad files also fixes which line an error points at.
 */
#include <gtest/gtest.h>

#include "GameClasses.h"
#include "LoadError.h"
#include "TempAssetFolder.h"
#include "data/AssetLoader.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra::test {
namespace {

constexpr const char* kButton = R"([sprite]
shape = "roundedRect"
cornerRadius = 30
fill = rgba(0.3, 0.6, 1, 1)
fillBottom = rgba(0.1, 0.4, 0.9, 1)
outline = rgba(1, 1, 1, 0.5)
outlineWidth = 2
shadow = rgba(0, 0, 0, 0.4)
shadowOffset = (0, 6)
shadowBlur = 3
icon = "plus"
iconColor = rgba(1, 0.9, 0.3, 1)
iconSize = 0.4
)";

TEST(SpriteFileTest, EveryKeyReachesTheSprite) {
    TempAssetFolder folder;
    folder.write("sprites/button.sprite", kButton);
    const AssetLibrary library = loadAssets(folder.root(), ClassRegistry());
    const Sprite* sprite = library.sprite("button");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "button");
    EXPECT_EQ(sprite->shape, SpriteShape::RoundedRect);
    EXPECT_EQ(sprite->cornerRadius, 30.0f);
    EXPECT_EQ(sprite->fillTop, (Rgba{0.3f, 0.6f, 1, 1}));
    EXPECT_EQ(sprite->fillBottom, (Rgba{0.1f, 0.4f, 0.9f, 1}));
    EXPECT_EQ(sprite->outline, (Rgba{1, 1, 1, 0.5f}));
    EXPECT_EQ(sprite->outlineWidth, 2.0f);
    EXPECT_EQ(sprite->shadow, (Rgba{0, 0, 0, 0.4f}));
    EXPECT_EQ(sprite->shadowOffset, (Vec2{0, 6}));
    // The reach takes in both offset and blur: 6 down plus 3 of blur gives 9.
    EXPECT_EQ(sprite->shadowReach(), 9.0f);
    EXPECT_EQ(sprite->icon, SpriteIcon::Plus);
    EXPECT_EQ(sprite->iconColor, (Rgba{1, 0.9f, 0.3f, 1}));
    EXPECT_EQ(sprite->iconSize, 0.4f);
    // Lookup of an unknown name gives null, while a scene that names an unknown sprite fails the
    // load.
    EXPECT_EQ(library.sprite("buton"), nullptr);
}

TEST(SpriteFileTest, AFillWithoutABottomColourIsFlatAndNothingElseIsDrawn) {
    TempAssetFolder folder;
    folder.write("sprites/ring.sprite", "[sprite]\nshape = \"ring\"\nthickness = 12\nfill = rgba(1, 0.8, 0.2, 1)\n");
    const AssetLibrary library = loadAssets(folder.root(), ClassRegistry());
    const Sprite& ring = *library.sprite("ring");
    EXPECT_EQ(ring.shape, SpriteShape::Ring);
    EXPECT_EQ(ring.thickness, 12.0f);
    // With `fillBottom` left out, the bottom takes the top colour, so the gradient has equal ends.
    EXPECT_EQ(ring.fillBottom, ring.fillTop);
    EXPECT_FALSE(ring.hasShadow());
    EXPECT_EQ(ring.shadowReach(), 0.0f);
    EXPECT_EQ(ring.outlineWidth, 0.0f);
    EXPECT_EQ(ring.icon, SpriteIcon::None);
}

TEST(SpriteFileTest, EverySpriteTheGameNamesLoads) {
    ClassRegistry classes;
    // The game's classes are registered before its assets are loaded; the tests on temporary
    // folders manage with a default registry.
    game::registerGameClasses(classes);
    const AssetLibrary library = loadAssets(ORBITRA_ASSETS_DIR, classes);
    // This list is kept by hand, so a sprite the game starts to use is covered only once its name
    // is added here.
    for (const char* name : {"barFill", "barFrame", "buttonBlue", "buttonGreen", "buttonGrey", "buttonOrange", "card",
                             "closeButton", "diamondIcon", "dim", "pill", "plusButton", "powerButton", "powerRing",
                             "sharePanel", "shine", "soundOff", "soundOn"}) {
        EXPECT_NE(library.sprite(name), nullptr) << name;
    }
}

// A bad sprite file, or a scene naming a sprite that is not there, and the one error it gives.
struct BadSprite {
    const char* path;
    const char* text;
    const char* error;
};

// Shows the path and expected error when a row fails, and leaves out the file's text, which spans
// several lines.
void PrintTo(const BadSprite& bad, std::ostream* out) { *out << bad.path << " expecting " << bad.error; }

class SpriteFileErrorTest : public ::testing::TestWithParam<BadSprite> {};

TEST_P(SpriteFileErrorTest, NamesTheFileAndLine) {
    const BadSprite& bad = GetParam();
    TempAssetFolder folder;
    // A good sprite is present in every case, so the scene and prefab rows fail over a near miss,
    // `pil` or `Pill`, and not over an empty library. The rows use other paths and do not
    // overwrite it.
    folder.write("sprites/pill.sprite",
                 "[sprite]\nshape = \"roundedRect\"\ncornerRadius = 40\nfill = rgba(1, 1, 1, 1)\n");
    folder.write(bad.path, bad.text);
    EXPECT_EQ(loadErrorOf(folder.root(), ClassRegistry()), bad.error);
}

const BadSprite kBadSprites[] = {
    {"sprites/s.sprite", "[sprite]\nshape = \"star\"\nfill = rgba(1, 1, 1, 1)\n",
     "sprites/s.sprite:2: 'shape' is one of \"roundedRect\", \"circle\", \"ring\", \"diamond\" and \"shine\", "
     "not \"star\""},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = rgba(1, 1, 1, 1)\nicon = \"heart\"\n",
     "sprites/s.sprite:4: 'icon' is one of \"speakerOn\", \"speakerOff\", \"cross\", \"plus\" and \"bolt\", "
     "not \"heart\""},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = rgba(1, 1, 2, 1)\n",
     "sprites/s.sprite:3: 'fill' has a colour component outside 0..1"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = (1, 1, 1)\n",
     "sprites/s.sprite:3: 'fill' expects a colour rgba(r, g, b, a)"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\n", "sprites/s.sprite:1: a sprite needs a 'fill'"},
    {"sprites/s.sprite", "# a comment first\n[sprite]\nfill = rgba(1, 1, 1, 1)\n",
     "sprites/s.sprite:2: a sprite needs a 'shape'"},
    {"sprites/s.sprite", "[sprite]\nshape = \"ring\"\nfill = rgba(1, 1, 1, 1)\n",
     "sprites/s.sprite:1: a ring needs a 'thickness'"},
    {"sprites/s.sprite", "[sprite]\nshape = \"ring\"\nthickness = 0\nfill = rgba(1, 1, 1, 1)\n",
     "sprites/s.sprite:3: 'thickness' must be more than 0"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nthickness = 4\nfill = rgba(1, 1, 1, 1)\n",
     "sprites/s.sprite:3: only a ring takes a 'thickness'"},
    {"sprites/s.sprite", "[sprite]\nshape = \"diamond\"\nfill = rgba(1, 1, 1, 1)\ncornerRadius = 4\n",
     "sprites/s.sprite:4: only a roundedRect takes a 'cornerRadius'"},
    {"sprites/s.sprite", "[sprite]\nshape = \"roundedRect\"\ncornerRadius = -4\nfill = rgba(1, 1, 1, 1)\n",
     "sprites/s.sprite:3: 'cornerRadius' must not be negative"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = rgba(1, 1, 1, 1)\noutline = rgba(0, 0, 0, 1)\n",
     "sprites/s.sprite:4: 'outline' needs 'outlineWidth' beside it"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = rgba(1, 1, 1, 1)\nshadowOffset = (0, 4)\n",
     "sprites/s.sprite:4: 'shadowOffset' needs 'shadow' beside it"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = rgba(1, 1, 1, 1)\nicon = \"bolt\"\niconSize = 1.5\n",
     "sprites/s.sprite:5: 'iconSize' must be within 0..1"},
    {"sprites/s.sprite", "[sprite]\nshape = \"circle\"\nfill = rgba(1, 1, 1, 1)\ngradient = true\n",
     "sprites/s.sprite:4: [sprite] has no key 'gradient'"},
    {"sprites/s.sprite", "[sprite]\n[icon]\n",
     "sprites/s.sprite:2: unknown section [icon]; a sprite file holds only [sprite]"},
    {"sprites/s.png", "", "sprites/s.png:0: unexpected here; sprites/ holds .sprite files"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component Image]\nsprite = \"pil\"\n",
     "scenes/s.scene:4: unknown sprite 'pil'"},
    {"prefabs/p.prefab", "[prefab]\n[object a]\n[component Image]\ncolor = rgba(1, 1, 1, 1)\nsprite = \"Pill\"\n",
     "prefabs/p.prefab:5: unknown sprite 'Pill'"},
};
// Generated test names end in the row's index, so inserting a row in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(BadSprites, SpriteFileErrorTest, ::testing::ValuesIn(kBadSprites));

TEST(SpriteFileTest, AnImageNamesALoadedSpriteOrNoneForAPlainRectangle) {
    TempAssetFolder folder;
    // No `cornerRadius` is given, which also shows that a rounded rectangle may leave it out.
    folder.write("sprites/pill.sprite", "[sprite]\nshape = \"roundedRect\"\nfill = rgba(1, 1, 1, 1)\n");
    // Object `b` sets an empty sprite name, which means no sprite and must not be looked up as an
    // unknown one. Any load error, from the scene or the sprite, would reach the expectation below
    // as an exception.
    folder.write("scenes/s.scene",
                 "[scene]\n[object a]\n[component Image]\nsprite = \"pill\"\n[object b]\n[component Image]\n"
                 "sprite = \"\"\n");
    EXPECT_NO_THROW(loadAssets(folder.root(), ClassRegistry()));
}

}  // namespace
}  // namespace orbitra::test
