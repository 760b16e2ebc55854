/*
 * Builds a complete game scene out of text assets and lets a test drive it frame by frame and read
 * back the result. The text builders feed SetUpTestSuite, which writes their output to a temporary
 * folder and loads it once into an asset library shared by the suite. Each test then calls boot()
 * for its own engine over that library, and has to do so before using the accessors or input
 * helpers, which reach through the engine. The input helpers queue an action and run one frame, so
 * its effects can be checked as soon as they return. What the engine reports on the way lands in
 * the recorder, in order, next to the store the test can fill beforehand.
 */
#pragma once

// A small "SampleScene" in the text format with the game controller and the real behaviours its
// operations reach (pivot, holder, camera rig, body, power-up meter, spawner, sound player,
// countdown, interstitial adaptors), and a fixture that boots it over an in-memory store and
// records every side effect the engine reports.

#include <gtest/gtest.h>

#include "tests/game/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameClasses.h"
#include "game/GameConfig.h"
#include "game/gameManager.h"
#include "platform/config/BuildConfigLoader.h"
#include "platform/core/EngineError.h"
#include "platform/data/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/ClassRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldText.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "track/frameManager.h"
#include "tests/data/TempAssetFolder.h"

namespace orbitra::test {


// Side effects in the order they happened, one line each: "sound tap 0.5", "volume 0",
// "store sound 1", "scene SampleScene", "clip body0 PlayerLtoR", "ad preload show".
class EventRecorder : public EngineListener {
public:
    // Public, so a test can clear it halfway and then assert on just what follows.
    std::vector<std::string> log;

    void sceneLoaded(std::string_view name) override { add("scene " + std::string(name)); }
    void soundPlayed(std::string_view clip, float volume) override {
        add("sound " + std::string(clip) + " " + number(volume));
    }
    void volumeChanged(float volume) override { add("volume " + number(volume)); }
    void clipPlayed(const GameObject& object, std::string_view clip) override {
        add("clip " + object.name() + " " + std::string(clip));
    }
    void settingWritten(std::string_view key, int32_t value) override {
        add("store " + std::string(key) + " " + std::to_string(value));
    }
    void warning(std::string_view message) override { add("warning " + std::string(message)); }
    // The arguments are dropped, so two calls of the same operation on the same network give equal
    // lines whatever was passed.
    void adCalled(std::string_view network, std::string_view op, std::string_view /*args*/) override {
        add("ad " + std::string(network) + " " + std::string(op));
    }

    // The lines starting with the prefix, in order.
    std::vector<std::string> starting(std::string_view prefix) const {
        // The matches are copies and stay valid after the log is cleared. A prefix with its
        // trailing space, such as "store ", selects one kind of event.
        std::vector<std::string> found;
        for (const std::string& line : log) {
            if (line.starts_with(prefix)) {
                found.push_back(line);
            }
        }
        return found;
    }
    // Compares whole lines, not prefixes: "sound tap" finds nothing, because the recorded line
    // also carries the volume.
    long count(std::string_view line) const { return std::count(log.begin(), log.end(), std::string(line)); }
    // Position of the first line equal to `line`, or -1.
    long indexOf(std::string_view line) const {
        // The -1 for a missing line is smaller than any real position. A check that one line comes
        // before another therefore also needs proof that the first one was recorded.
        const auto it = std::find(log.begin(), log.end(), std::string(line));
        return it == log.end() ? -1 : static_cast<long>(it - log.begin());
    }

private:
    // Default stream formatting drops trailing zeros: 0.5f gives "0.5" and 1.0f gives "1", where
    // std::to_string would give "0.500000". Expected lines have to be written in the short form.
    static std::string number(float value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    void add(std::string line) { log.push_back(std::move(line)); }
};

// The colour tables of the test scene: fog and ground in step, hurdles on their own.
inline const std::vector<Rgba>& fogTable() {
    // Built on first use and returned by reference. The same values are printed into the scene
    // text, so a colour seen in the running scene can be compared with an entry here.
    static const std::vector<Rgba> table = {{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}, {0.7f, 0.8f, 0.9f, 1},
                                            {0.2f, 0.6f, 0.4f, 1}, {0.9f, 0.3f, 0.1f, 1}};
    return table;
}
// Fog indices end at 4, so the black entry at index 5 has no fog partner. A black ground would
// mean the index was drawn from this table's length instead of the fog's.
inline const std::vector<Rgba>& groundTable() {
    // One entry longer than the fog table, as the scene may have it.
    static const std::vector<Rgba> table = {{0.3f, 0.3f, 0.1f, 1}, {0.5f, 0.2f, 0.2f, 1}, {0.1f, 0.6f, 0.1f, 1},
                                            {0.6f, 0.6f, 0.6f, 1}, {0.2f, 0.2f, 0.7f, 1}, {0, 0, 0, 1}};
    return table;
}
inline const std::vector<Rgba>& hurdleTable() {
    // Seven entries against the fog's five, so the two need draws with different bounds. No two
    // entries are equal, so a colour identifies its index.
    static const std::vector<Rgba> table = {
        {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    return table;
}
// The hint of level index i in the test scene.
inline std::string hintOf(int i) { return "hint for level " + std::to_string(i + 1); }

inline std::string colourList(const std::vector<Rgba>& colours) {
    // Puts a separator after the last entry as well: one red entry gives "[rgba(1, 0, 0, 1), ]",
    // and an empty table gives "[]". Components print with up to six significant digits, so 0.1f
    // becomes 0.1.
    std::ostringstream out;
    out << "[";
    for (const Rgba& c : colours) {
        out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "), ";
    }
    out << "]";
    return out.str();
}

inline std::string sampleSceneText() {
    // The hints are spliced into the scene from hintOf(), so the scene and a test's expected text
    // come from the same function.
    std::ostringstream hints;
    hints << "[";
    // Sixty entries, from hintOf(0), "hint for level 1", to hintOf(59), "hint for level 60". Each
    // ends in a comma and a line break, so the list spans many lines and closes after a trailing
    // comma.
    for (int i = 0; i < 60; ++i) {
        hints << "\"" << hintOf(i) << "\",\n";
    }
    hints << "]";
    // Wrapping the first piece in std::string is what makes the chain of + a string concatenation.
    // Each raw piece after a spliced list begins with a line break, which keeps the next key on
    // its own line. In the text a parent stands above its children, while an @ reference may point
    // further down, as the camera's target does to the holder. The names after "material:" and
    // "prefab:" and in the clip lists have to match the files SetUpTestSuite writes. Placeholder
    // texts such as "-" let a test tell an untouched label from a written one.
    return std::string(R"scene(# The game flow's test scene.
[scene]
fog = true
fogColor = rgba(1, 1, 1, 1)

[object cameraRig]
position = (0, 6, -10)
[behaviour cameraFollow]
target = @holder
offset = (0, 6, -10)

[object mainCamera parent=cameraRig]
tag = "MainCamera"
[component Camera]
[component BlurEffect]

[object anotherCamera]
[component Camera]

[object otherCamera]
active = false
[component Camera]

[object directionlight]
active = false
[component Light]

[object groundPlane]
[component MeshRenderer]
mesh = "plane"
material = material:ground

[object holder]
tag = "playerHolder"
[behaviour playerHolder]

[object pivot parent=holder]
tag = "pivot"
[behaviour rotatePivot]
speeds = [2.0]
players = [@body0]

[object body0 parent=pivot]
tag = "Player"
position = (1.5, 0, 0)
[component BoxCollider]
size = (0.5, 0.5, 0.5)
[component RigidBody]
[component AnimationPlayer]
clips = ["PlayerLtoR", "playerRtoL", "playerDrop"]
[behaviour playerScript]
t1 = @trailOne
t2 = @trailTwo
body = prefab:bodyLeft
glass = material:glass
effect = prefab:burst

[object trailOne parent=body0]
[object trailTwo parent=body0]
active = false

[object playerCircle]

[object track]
[behaviour frameManager]
frames = [prefab:seg0, prefab:seg1, prefab:seg2, prefab:seg3]
endFrame = prefab:finish
pre = @pre
post = @post
levelSlider = @levelSlider
playerHolder = @holder
levelsliderObj = @levelSlider
ultimate = @ultimate
endlessTextObj = @endlessTextObj
endlessScore = @endlessScore

[object ultimate]
active = false

[object sound]
[component SoundPlayer]
[behaviour storeManager]
click = "click"
coin = "coin"
tap = "tap"
click2 = "click2"

[object ads]
[behaviour PreloadAds]
[behaviour ZoneAds]

[object LevelHintObj]
[component AnimationPlayer]
clips = ["LevelHintC_L", "LevelHintC_R"]

[object lvl parent=LevelHintObj]
[component WorldText]
text = "LEVEL"

[object hint parent=LevelHintObj]
[component WorldText]
text = "authored hint"

[object canvas]
[component Canvas]

[object screenTouch parent=canvas]
[component UiElement]
anchor = (0, 0)
pivot = (0, 0)
size = (720, 1280)
[component TouchArea]
onPointerDown = "gameManager.pointerDown"

[object playerSelectCanvas parent=canvas]
[component UiElement]

[object endlessBtn parent=playerSelectCanvas]
[component UiElement]
[component Button]
onPress = "gameManager.EndlessModeFn"

[object levelBtn parent=playerSelectCanvas]
[component UiElement]
[component Button]
onPress = "gameManager.LevelModeFn"

[object soundOn parent=playerSelectCanvas]
[component UiElement]
[component Button]
onPress = "gameManager.soundOnClicked"

[object soundOff parent=playerSelectCanvas]
[component UiElement]
[component Button]
onPress = "gameManager.soundOffClicked"

[object mainScreenHighScore parent=playerSelectCanvas]
[component UiElement]

[object mainScreenHighScoreTxt parent=mainScreenHighScore]
[component UiElement]
[component TextLabel]
text = "-"

[object moreDiamondBtn parent=canvas]
[component UiElement]
[component Button]
onPress = "gameManager.openMoreDiamond"

[object share parent=canvas]
[component UiElement]
anchoredPosition = (300, 0)

[object dia parent=canvas]
[component UiElement]
[component TextLabel]
text = "7"

[object levelSlider parent=canvas]
active = false
[component UiElement]
[component Image]

[object pre parent=levelSlider]
[component UiElement]
[component TextLabel]

[object post parent=levelSlider]
[component UiElement]
[component TextLabel]

[object endlessTextObj parent=canvas]
active = false
[component UiElement]

[object endlessScore parent=endlessTextObj]
[component UiElement]
[component TextLabel]

[object powerUpObj parent=canvas]
[component UiElement]
[behaviour powerUpManager]
powerUpSlider = @powerUpSlider
powerUpBtn = @powerUpBtn
shineImage = @shineImage
powerUpObj = @powerUpObj

[object powerUpSlider parent=powerUpObj]
[component UiElement]
[component Image]
[component AnimationPlayer]
clips = ["powerNull"]

[object powerUpBtn parent=powerUpObj]
[component UiElement]
[component Button]
interactable = false
onPress = "gameManager.PlayerPowerUpPressed"

[object shineImage parent=powerUpObj]
active = false
[component UiElement]

[object continueScreen parent=canvas]
active = false
[component UiElement]

[object totalDiamondsContinueScreen parent=continueScreen]
[component UiElement]
[component TextLabel]

[object diamondsText parent=continueScreen]
[component UiElement]
[component TextLabel]

[object adsContinue parent=continueScreen]
[component UiElement]
[component TextLabel]

[object countdown parent=continueScreen]
[component UiElement]
[component TextLabel]
[behaviour timerScript]
t = @countdown

[object payButton parent=continueScreen]
[component UiElement]
[component Button]
onPress = "gameManager.continueForDiamond"

[object declineButton parent=continueScreen]
[component UiElement]
[component Button]
onPress = "gameManager.continueScreenNo"

[object gameOverScreen parent=canvas]
active = false
[component UiElement]

[object highScoreObj parent=gameOverScreen]
active = false
[component UiElement]

[object GameOverHighScore parent=highScoreObj]
[component UiElement]
[component TextLabel]
text = "-"

[object restartButton parent=gameOverScreen]
[component UiElement]
[component Button]
onPress = "gameManager.loadMainScene"

[object levelClearScreen parent=canvas]
active = false
[component UiElement]

[object nextLevelButton parent=levelClearScreen]
[component UiElement]
[component Button]
onPress = "gameManager.loadMainScene"

[object allLevelCleared parent=canvas]
active = false
[component UiElement]

[object playAgainButton parent=allLevelCleared]
[component UiElement]
[component Button]
onPress = "gameManager.loadMainScene"

[object moreGameScreen parent=canvas]
active = false
[component UiElement]

[object exitGameOption parent=canvas]
active = false
[component UiElement]

[object moreDiamonds parent=canvas]
active = false
[component UiElement]

[object adsCanvas parent=canvas]
[component UiElement]
[component TextLabel]

[object controller]
[behaviour gameManager]
continueScreen = @continueScreen
screenTouch = @screenTouch
fog = )scene") + colourList(fogTable()) + R"scene(
groundColor = )scene" + colourList(groundTable()) + R"scene(
hurdelColor = )scene" + colourList(hurdleTable()) + R"scene(
otherCamera = @otherCamera
anotherCamera = @anotherCamera
ground = material:ground
playerSelectCanvas = @playerSelectCanvas
gameOverScreen = @gameOverScreen
levelClearScreen = @levelClearScreen
moreDiamondBtn = @moreDiamondBtn
directionlight = @directionlight
levelSlider = @levelSlider
share = @share
mainCameraBlur = @mainCamera
dia = @dia
lvl = @lvl
hint = @hint
hints = )scene" + hints.str() + R"scene(
allLevelCleared = @allLevelCleared
moreGameScreen = @moreGameScreen
soundOff = @soundOff
soundOn = @soundOn
exitGameOption = @exitGameOption
moreDiamonds = @moreDiamonds
playerCircle = @playerCircle
adsCanvas = @adsCanvas
adsContinue = @adsContinue
diamondsText = @diamondsText
totalDiamondsContinueScreen = @totalDiamondsContinueScreen
powerUpmanage = @powerUpObj
endlessBtn = @endlessBtn
levelBtn = @levelBtn
LevelHintObj = @LevelHintObj
highScoreObj = @highScoreObj
GameOverHighScore = @GameOverHighScore
mainScreenHighScore = @mainScreenHighScore
mainScreenHighScoreTxt = @mainScreenHighScoreTxt
)scene";
}

// Wraps a single track line into a clip of half a second. The callers here pass one key at time 0
// with scale 1, so the clips differ by file name alone.
inline std::string clipText(const char* track) {
    return std::string("[clip]\nduration = 0.5\n\n[track]\n") + track + "\n";
}

// One bare object named like its file, with no components or behaviours, so a track segment made
// from it brings no collider into the run.
inline std::string emptyPrefab(const std::string& name) { return "[prefab]\n[object " + name + "]\n"; }

// Boots the test scene in a fresh engine per test, over a fresh in-memory store, with every
// process-wide field reset before and after.
class GameSceneTest : public ::testing::Test {
protected:
    // Runs once for a suite, so the files are written and loaded a single time for all its tests.
    // The order matters: the files must exist and the classes must be registered before loadAssets
    // reads the folder with that registry.
    static void SetUpTestSuite() {
        folder_ = new TempAssetFolder();
        // The file name without its extension is the name boot() passes to loadScene.
        folder_->write("scenes/SampleScene.scene", sampleSceneText());
        folder_->write("materials/ground.material", "[material]\ncolor = rgba(1, 1, 1, 1)\nlook = \"lit\"\n");
        folder_->write("materials/glass.material", "[material]\ncolor = rgba(0.8, 0.9, 1, 0.4)\nlook = \"glass\"\n");
        // Together with the next loop this covers the six clips the scene's animation players
        // list.
        for (const char* name : {"LevelHintC_L", "LevelHintC_R"}) {
            folder_->write(std::string("clips/") + name + ".clip", clipText("scale = [0: (1, 1, 1)]"));
        }
        for (const char* name : {"PlayerLtoR", "playerRtoL", "playerDrop", "powerNull"}) {
            folder_->write(std::string("clips/") + name + ".clip", clipText("scale = [0: (1, 1, 1)]"));
        }
        // The four segments and the finish belong to frameManager, bodyLeft and burst to
        // playerScript. A new prefab reference in the scene text needs its name added here.
        for (const char* name : {"seg0", "seg1", "seg2", "seg3", "finish", "bodyLeft", "burst"}) {
            folder_->write(std::string("prefabs/") + name + ".prefab", emptyPrefab(name));
        }
        // The registry is handed to loadAssets and later to each engine, so it has to live as long
        // as the suite.
        classes_ = new ClassRegistry();
        game::registerGameClasses(*classes_);
        assets_ = new AssetLibrary(loadAssets(folder_->root(), *classes_));
    }
    static void TearDownTestSuite() {
        // Deletes in the reverse order of creation, because the library was loaded with the
        // registry and from the folder. The pointers are cleared so that the next suite using this
        // fixture starts from null.
        delete assets_;
        delete classes_;
        delete folder_;
        assets_ = nullptr;
        classes_ = nullptr;
        folder_ = nullptr;
    }

    // Resetting before the test as well covers fields left changed by a test in the same process
    // that does not use this fixture.
    void SetUp() override { resetProcessWideState(); }
    // The streamed front() is evaluated just when the expectation fails, so it is not reached with
    // an empty list. EXPECT instead of ASSERT lets the cleanup run after a failure too.
    void TearDown() override {
        // Nothing the game asked for was refused (a binding without its class, a missing ad service step).
        EXPECT_TRUE(events.starting("warning ").empty()) << events.starting("warning ").front();
        // The engine goes first, so nothing it does while being destroyed can change the
        // process-wide fields after their reset.
        engine_.reset();
        resetProcessWideState();
    }

    // Makes the engine and builds the scene in its first frame, as the game starts.
    Engine& boot(uint64_t seed = 1) {
        EngineConfig config;
        // The same seed gives the same random draws, which makes a colour scheme repeatable in a
        // test.
        config.seed = seed;
        // A second boot() in one test replaces the engine but keeps the store, the log and the
        // process-wide fields.
        engine_ = std::make_unique<Engine>(*classes_, *assets_, settings, config);
        // The build configuration comes from the project's assets directory, not from the
        // temporary folder.
        engine_->setBuildConfig(loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys()));
        // Attached before the load, so the first "scene SampleScene" line and any events of the
        // opening frame are recorded.
        engine_->setListener(&events);
        engine_->loadScene("SampleScene");
        // loadScene just asks for the load. Without this frame the scene would not be built yet
        // and gm() would throw.
        engine_->runFrame();
        return *engine_;
    }

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    game::gameManager& gm() {
        // Looks the controller up on each call instead of keeping a pointer, so after a reload it
        // finds the one in the new scene.
        game::gameManager* found = world().findObjectOfType<game::gameManager>();
        if (found == nullptr) {
            // Throws because gtest's ASSERT macros need a function returning void. The exception
            // ends the test as a failure before a null pointer is used.
            throw EngineError("no live gameManager");
        }
        return *found;
    }
    template <class T>
    T& the() {
        // Works for any type the world can search for that also has kTypeName, which the error
        // message needs.
        T* found = world().findObjectOfType<T>();
        if (found == nullptr) {
            throw EngineError(std::string("no live ") + T::kTypeName);
        }
        return *found;
    }
    GameObject& object(std::string_view name) {
        GameObject* found = world().findByName(name);
        if (found == nullptr) {
            throw EngineError("no object " + std::string(name));
        }
        return *found;
    }
    bool active(std::string_view name) { return object(name).activeSelf(); }
    // The object must carry a TextLabel, as "dia" does. The objects "lvl" and "hint" carry a
    // WorldText and are read through worldText().
    std::string label(std::string_view name) { return object(name).getComponent<TextLabel>()->text; }
    std::string worldText(std::string_view name) { return object(name).getComponent<WorldText>()->text; }
    Button& button(std::string_view name) { return *object(name).getComponent<Button>(); }
    // Reads the store itself, not a count held by the controller, so it shows what was really
    // saved.
    int32_t stored(std::string_view key) { return settings.get(key); }

    void frames(int count) { engine_->runFrames(count); }
    // Rounds to the nearest frame: at 60 frames a second, 1.5 gives 90. Truncating could lose a
    // frame when the product lands just below a whole number.
    void seconds(double s) { engine_->runFrames(static_cast<int>(std::lround(s * engine_->fps()))); }
    // One press of the topmost active touch area, in the next frame, as a finger would.
    void tap() {
        // Input waits in a queue until a frame takes it up, so without the runFrame below the tap
        // would have no effect yet.
        engine_->input().queueTouch();
        engine_->runFrame();
    }
    // The press of the active button bound to the operation, in the next frame.
    void press(std::string_view operation) {
        // Three buttons are bound to loadMainScene, on the game over, level cleared and all
        // cleared screens. Searching among active buttons is what picks the one on the open
        // screen.
        Button* target = UiSystem(world()).buttonBoundTo(operation);
        // A failed ASSERT leaves just this helper: the test is marked as failed, but its body goes
        // on without the frame having run.
        ASSERT_NE(target, nullptr) << "no active button bound to " << operation;
        engine_->input().queueButton(*target);
        engine_->runFrame();
    }
    // A registered operation of the scene's gameManager, run in the next frame's input phase.
    void call(const std::string& operation) {
        // Goes straight to the operation, so it also reaches those no button is bound to, such as
        // adsOrGameOver.
        engine_->input().queueCall({"gameManager", operation});
        engine_->runFrame();
    }
    // The player body's report of a hurdle hit: the run stops, then the controller hears of it.
    void hit() {
        // Already false when the queued call runs in the next frame.
        game::gameManager::gameStart = false;
        call("adsOrGameOver");
    }
    // The first tap and the 1.5 seconds until the run moves.
    void startRun() {
        tap();
        seconds(1.5);
    }

    // Tests put saved values here before boot(), as earlier sessions would have left them. Members
    // are destroyed in reverse order, so the store and the recorder outlive the engine that uses
    // them.
    SettingsStore settings{std::filesystem::path{}};
    EventRecorder events;

private:
    // Held by pointer so that the suite hooks decide when they are made and deleted, instead of
    // leaving it to program start and exit.
    static inline TempAssetFolder* folder_ = nullptr;
    static inline ClassRegistry* classes_ = nullptr;
    static inline AssetLibrary* assets_ = nullptr;
    // Null until boot().
    std::unique_ptr<Engine> engine_;
};

}  // namespace orbitra::test
