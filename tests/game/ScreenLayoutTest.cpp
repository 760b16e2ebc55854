// Every screen of the game as a phone 360 CSS px wide lays it out, at 9:16 and at 9:21, measured
// from the UI's layout rather than from a picture: no two buttons or texts overlap unless one
// holds the other, everything shown lies on the screen, targets and texts are large enough to
// press and read, and every text stands out from what is behind it under every sky.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "automation/ScriptRunner.h"
#include "flow/gameManager.h"
#include "render/CameraView.h"
#include "scene/World.h"
#include "support/GameAssets.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"
#include "ui/CanvasArea.h"
#include "ui/Fonts.h"
#include "ui/ScreenLayout.h"
#include "ui/ScreenRules.h"
#include "ui/UiDrawList.h"

namespace orbitra::test {
namespace {

// One row of the table and the parameter of one test: the values put in the store before the game
// starts, the script that brings the screen up, and what to measure there beyond the UI's own
// buttons and texts.
struct Screen {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> stored;
    std::string script;
    // Whether the world's texts (the level label, the signs over the track) are part of it.
    bool worldTexts = false;
    // Objects that must draw nothing on it.
    std::vector<std::string> hidden = {};
};

// The first tap and the run under way; then the body's hit as it reports one.
const std::string kRun = "frames 40\ntap\nseconds 2\n";
// gameStart is cleared before the call, and the last second lets the screen come up before it is
// measured. These strings are built top to bottom, so kRun has to stay above those that extend it.
const std::string kHit = kRun + "set gameManager.gameStart false\ncall gameManager.adsOrGameOver\nseconds 1\n";
const std::string kCleared = kRun + "set gameManager.gameStart false\ncall gameManager.levelClearedFn\nseconds 1\n";
const std::string kMain = "frames 60\n";
// Level 1 held where a sign of its second lesson (the segment at z = 80, its signs 4 and 15 into
// it) is as far ahead as a player reads it from, once the camera has caught up.
std::string heldAt(float holderZ) {
    // The run is stopped first, so the holder stays at the given z during the two seconds the
    // camera takes to catch up.
    return kRun + "set gameManager.gameStart false\nset @playerHolder.position 0,1," + std::to_string(holderZ) +
           "\nseconds 2\n";
}
// The holder's z plus the reading distance comes back to 84, the limit beyondReading compares
// against. The second sign at 95 lies past it here and is left out, which is why that sign has a
// screen of its own.
const std::string kFirstSign = heldAt(84.0f - ScreenRules::kSignReadingDistance);
const std::string kSecondSign = heldAt(95.0f - ScreenRules::kSignReadingDistance);

// Stored levels count from zero, so gameLevel 1 shows level 2 and 59 shows level 60, the last. A
// row with no stored values has no diamonds to spend, which brings up the shortage messages. Each
// name must stay distinct once screenName has reduced it to letters, digits and underscores, as
// gtest refuses duplicate test names.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> table = {
        {"main screen, level 2", {{"gameLevel", 1}}, kMain, true},
        {"main screen, level 60", {{"gameLevel", 59}}, kMain, true},
        {"main screen, endless", {{"endless", 1}, {"highScore", 12345}}, kMain, true},
        {"shop, a character for sale", {}, kMain + "press Right\nseconds 1.5\n", true},
        {"shop, not enough diamonds", {}, kMain + "press Right\nseconds 1.5\npress BtnClicked\nframes 5\n", true},
        {"share panel", {}, kMain + "press ShareBtnPress\nseconds 1\n"},
        {"more games", {}, kMain + "press openGameScreen\nseconds 1\n"},
        {"exit confirmation", {}, kMain + "key back\nseconds 1\n"},
        {"more diamonds", {{"totalDiamonds", 99999}}, kMain + "press openMoreDiamond\nseconds 1\n"},
        {"run, level", {{"gameLevel", 7}}, kRun, true},
        {"run, the first lesson's sign", {}, kRun, true},
        {"run, the second lesson's first sign", {}, kFirstSign, true},
        {"run, the second lesson's second sign", {}, kSecondSign, true},
        {"run, endless", {{"endless", 1}}, kRun + "seconds 4\n", true, {"levelSlider", "levelsliderObj"}},
        {"continue, affordable", {{"totalDiamonds", 12}}, kHit},
        {"continue, unaffordable", {}, kHit + "press continueForDiamond\nframes 5\n"},
        {"game over, level", {}, kHit + "press continueScreenNo\nseconds 1\n"},
        {"game over, endless", {{"endless", 1}}, kHit + "press continueScreenNo\nseconds 1\n"},
        {"level cleared", {{"gameLevel", 4}}, kCleared},
        {"all levels cleared", {{"gameLevel", 59}}, kCleared},
    };
    return table;
}

// Loaded on the first call and kept for the whole process, so the tests share one copy across all
// screens and both heights.
const Fonts& fonts() {
    static const Fonts loaded = Fonts::load(ORBITRA_FONT_DIR);
    return loaded;
}

std::string nameOf(const ScreenLayout::Text& text) { return text.object->name() + " \"" + text.text + "\""; }

// Climbs from the inner object through its parents. The climb starts at the inner object itself,
// so an object holds itself, and a button is never set against a text drawn on the same object.
bool holds(const GameObject* outer, const GameObject* inner) {
    for (const GameObject* at = inner; at != nullptr; at = at->parent()) {
        if (at == outer) {
            return true;
        }
    }
    return false;
}

bool overlap(UiRect a, UiRect b) {
    // A unit's touch is no overlap: rounded edges meet there.
    constexpr float kTouch = 1.0f;
    // The rectangles must overlap on both axes by more than the touch. With a spanning x 0 to 100,
    // a b starting at 99 passes as touching, since 100 - 1 is not greater than 99, while one
    // starting at 98 overlaps if the y ranges do too.
    return a.origin.x + a.size.x - kTouch > b.origin.x && b.origin.x + b.size.x - kTouch > a.origin.x &&
           a.origin.y + a.size.y - kTouch > b.origin.y && b.origin.y + b.size.y - kTouch > a.origin.y;
}

// Each edge may stick out by up to one unit: in a canvas from 0 to 720, a rectangle ending at 721
// still counts as inside and one ending at 722 does not.
bool inside(UiRect outer, UiRect inner) {
    constexpr float kSlack = 1.0f;
    return inner.origin.x >= outer.origin.x - kSlack && inner.origin.y >= outer.origin.y - kSlack &&
           inner.origin.x + inner.size.x <= outer.origin.x + outer.size.x + kSlack &&
           inner.origin.y + inner.size.y <= outer.origin.y + outer.size.y + kSlack;
}

std::string number(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string describe(UiRect r) {
    std::ostringstream text;
    text << '(' << number(r.origin.x, 0) << ',' << number(r.origin.y, 0) << ' ' << number(r.size.x, 0) << 'x'
         << number(r.size.y, 0) << ')';
    return text.str();
}

// Faults are reported in CSS pixels, the measure the rules are thought of in. At 2 units per CSS
// pixel, 88 units would read "44.0 CSS px".
std::string css(float units) { return number(units / ScreenRules::unitsPerCss(), 1) + " CSS px"; }

class ScreenLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    // Runs before the test body creates its GameSession, and TearDown runs after that session is
    // gone, so a screen neither inherits fields from an earlier test nor leaves its own to the
    // next.
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    // What breaks the rules on the screen at the canvas height, one line each.
    std::vector<std::string> faultsAt(World& world, float canvasHeight) {
        // The height has to be set before the draw list is built, as the layout measured below
        // comes from that list.
        world.setCanvasHeight(canvasHeight);
        UiDrawList list(world.engine().assets(), *fonts().regular, *fonts().bold);
        list.build(world, std::nullopt);
        ScreenLayout layout(list, canvasArea(canvasHeight));
        if (GetParam().worldTexts) {
            UiDrawList scratch(world.engine().assets(), *fonts().regular, *fonts().bold);
            // The camera gets the width over the height of this canvas, so signs are projected as
            // that screen shape shows them: 720 by 1280 gives 0.5625.
            layout.addWorldTexts(world, CameraView(*world.mainCamera(), 720.0f / canvasHeight), scratch);
        }
        std::vector<std::string> faults;
        checkTargets(layout, faults);
        checkTexts(world, layout, faults);
        checkOverlaps(world, layout, faults);
        checkHidden(list, faults);
        return faults;
    }

    // True as soon as a part of the rectangle more than a unit deep lies on the canvas. What is
    // wholly outside is skipped by the checks, while what is cut by an edge is still measured and
    // then reported by the inside test.
    static bool onScreen(const ScreenLayout& layout, UiRect rect) {
        const UiRect canvas = layout.canvas();
        return overlap(canvas, rect);
    }

    static void checkTargets(const ScreenLayout& layout, std::vector<std::string>& faults) {
        for (const ScreenLayout::Target& target : layout.targets()) {
            if (!onScreen(layout, target.rect)) {
                continue;
            }
            // The shorter side decides: a target of 200 by 40 units is judged as 40.
            const float least = std::min(target.rect.size.x, target.rect.size.y);
            if (least < ScreenRules::minTargetUnits()) {
                faults.push_back(target.object->name() + ": a target " + css(least) + " across");
            }
            if (!inside(layout.canvas(), target.rect)) {
                faults.push_back(target.object->name() + ": off the screen " + describe(target.rect));
            }
        }
    }

    // A sign further down the track than a player reads it from is not read yet.
    static bool beyondReading(World& world, const ScreenLayout::Text& text) {
        // Only distance along z counts, and a sign exactly at the limit is read. Texts of the UI
        // are never beyond reading. The holder is looked up for every text, so each screen's world
        // must contain an object with this tag.
        const float holder = world.findWithTag("playerHolder")->transform().position().z;
        return text.inWorld && text.object->transform().position().z > holder + ScreenRules::kSignReadingDistance;
    }

    static void checkTexts(World& world, const ScreenLayout& layout, std::vector<std::string>& faults) {
        const std::vector<Rgba>& skies = world.findObjectOfType<game::gameManager>()->fog;
        for (const ScreenLayout::Text& text : layout.texts()) {
            if (!onScreen(layout, text.ink) || beyondReading(world, text)) {
                continue;
            }
            if (text.size < ScreenRules::minTextUnits()) {
                faults.push_back(nameOf(text) + ": set in " + css(text.size));
            }
            if (!inside(layout.canvas(), text.ink)) {
                faults.push_back(nameOf(text) + ": cut by the screen's edge " + describe(text.ink));
            }
            // The ink is where the glyphs fall and the box is the room given to the text, so a
            // string too long for its box is caught even when it is well within the screen.
            if (!inside(text.box, text.ink)) {
                faults.push_back(nameOf(text) + ": spills out of its box " + describe(text.box));
            }
            // Starts at 21, the highest contrast ratio there is (black on white), and drops to the
            // worst sky: ratios of 9, 4 and 6 leave 4. One poor sky is enough for a fault.
            float least = 21.0f;
            for (const Rgba sky : skies) {
                least = std::min(least, text.contrastOver(sky));
            }
            if (least < ScreenRules::kMinContrast) {
                faults.push_back(nameOf(text) + ": contrast " + number(least, 2) + " : 1");
            }
        }
    }

    static void checkOverlaps(World& world, const ScreenLayout& layout, std::vector<std::string>& faults) {
        struct Box {
            const GameObject* object;
            UiRect rect;
            std::string name;
        };
        // Targets and texts go into one list, so buttons are compared with buttons, texts with
        // texts, and each with the other.
        std::vector<Box> boxes;
        for (const ScreenLayout::Target& target : layout.targets()) {
            boxes.push_back({target.object, target.rect, target.object->name()});
        }
        for (const ScreenLayout::Text& text : layout.texts()) {
            // A text on a plate takes the plate's room. Signs not read yet stand far off, one
            // behind another as the road's perspective puts them (drawn far to near).
            if (!beyondReading(world, text)) {
                boxes.push_back({text.object, text.box, nameOf(text)});
            }
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 takes each pair once and never a box with itself: four boxes make
            // six pairs.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                // A label inside its button overlaps it by design, so pairs where either object is
                // an ancestor of the other are left out. Siblings are still compared.
                if (!holds(a.object, b.object) && !holds(b.object, a.object) && overlap(a.rect, b.rect) &&
                    onScreen(layout, a.rect)) {
                    faults.push_back(a.name + " overlaps " + b.name);
                }
            }
        }
    }

    void checkHidden(const UiDrawList& list, std::vector<std::string>& faults) const {
        for (const UiDrawItem& item : list.items()) {
            // The items are variants, and the visitor works for every kind that has a source. An
            // item may have no source object, hence the null check below.
            const GameObject* source = std::visit([](const auto& i) { return i.source; }, item);
            const std::vector<std::string>& hidden = GetParam().hidden;
            if (source != nullptr && std::find(hidden.begin(), hidden.end(), source->name()) != hidden.end()) {
                faults.push_back(source->name() + ": drawn, though it has no part in this screen");
            }
        }
    }
};

TEST_P(ScreenLayoutTest, KeepsTheLayoutRules) {
    const Screen& screen = GetParam();
    // The stored values go in with the session, before the script's first frame, so the game
    // starts up with them.
    GameSession session(screen.stored);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(session.local(), out);
    std::istringstream script(screen.script);
    // A script that fails stops the test here, since the layout would be that of some other
    // screen.
    ASSERT_EQ(runner.run(script, err), 0) << err.str();
    // Both heights are measured on the same world with no frames run in between, so the script
    // runs once per screen. EXPECT lets the second height be reported even when the first has
    // faults.
    for (const float height : {ScreenRules::kShortCanvas, ScreenRules::kTallCanvas}) {
        const std::vector<std::string> faults = faultsAt(session.engine().world(), height);
        std::string report;
        for (const std::string& fault : faults) {
            report += "\n  " + fault;
        }
        EXPECT_TRUE(faults.empty()) << screen.name << " on a canvas 720 x " << height << ":" << report;
    }
}

// gtest accepts only letters, digits and underscores in these names. A run of other characters
// becomes one underscore and a leading one is dropped: "main screen, level 2" gives
// "main_screen_level_2".
std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest, ::testing::ValuesIn(screens()), screenName);

}  // namespace
}  // namespace orbitra::test
