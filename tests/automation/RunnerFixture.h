/*
 * Gives runner tests a scene behaviour that exercises the engine's services, and helpers that run
 * a command script in process. runScriptText registers Pilot and hands over to runScriptWith,
 * which builds the options, feeds the script in as a stream and returns the status, the output
 * lines and the error text. Scripts reach Pilot through the names bound in reflect, while start,
 * update, onFocus and the service callbacks change the fields they read. Every run uses one data
 * folder that is emptied first, so runs must follow one another and keep no settings between them.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "GameRules.h"
#include "automation/HeadlessRunner.h"
#include "data/TempAssetFolder.h"
#include "engine/Engine.h"
#include "orbitra/Animation.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Sound.h"
#include "orbitra/Ui.h"
#include "setup/GameSetup.h"

namespace orbitra::test {

// The test scene's controller: counts what reaches it and calls each service once on request.
class Pilot : public Behaviour {
public:
    static constexpr const char* kTypeName = "Pilot";
    // The quoted names are what scripts and scene data use, so renaming a member leaves them
    // working but changing a string does not. starts is static and is bound by address through
    // classField.
    static void reflect(ClassBuilder<Pilot>& b) {
        b.field("label", &Pilot::label)
            .field("coin", &Pilot::coin)
            .field("speeds", &Pilot::speeds)
            .field("taps", &Pilot::taps)
            .field("pays", &Pilot::pays)
            .field("backPresses", &Pilot::backPresses)
            .field("level", &Pilot::level)
            .field("focused", &Pilot::focused)
            .field("videoResult", &Pilot::videoResult)
            .field("zoneAd", &Pilot::zoneAd)
            .field("lastCoin", &Pilot::lastCoin)
            .classField("starts", &starts)
            .operation("pointerDown", &Pilot::pointerDown)
            .operation("pay", &Pilot::pay)
            .operation("locked", &Pilot::locked)
            .operation("openStore", &Pilot::openStore)
            .operation("openScript", &Pilot::openScript)
            .operation("quitGame", &Pilot::quitGame)
            .operation("shot", &Pilot::shot)
            .operation("showVideo", &Pilot::showVideo)
            .operation("showInterstitial", &Pilot::showInterstitial)
            .operation("shareIntent", &Pilot::shareIntent)
            .operation("reload", &Pilot::reload);
    }

    // The loader also makes scratch instances that are never attached; only a started one registered.
    ~Pilot() override {
        // Zero means start never ran, so the engine is not looked up for an instance that has
        // none. Releasing the handlers also drops the Ref they captured.
        if (zoneRegistration_ != 0) {
            engineOf(*this).services().zoneInterstitials().releaseHandlers(zoneRegistration_);
        }
    }

    // The order matters: the key is set before the preload service is initialised, and the zone
    // handlers are in place before an ad is requested, so no delivery can go unheard.
    void start() override {
        ++starts;
        level = engineOf(*this).readSetting("gameLevel");
        // Only a handle is kept, so lastCoin does not own the new object.
        lastCoin = instantiate(coin, {0, 0, 5}, Quat::identity()).handle();
        Services& services = engineOf(*this).services();
        services.preloadInterstitials().setKey(
            engineOf(*this).buildConfig().secret(game::configKey::kPreloadKey).reveal());
        services.preloadInterstitials().initialise();
        // The callback may run after this Pilot is gone, so it captures a Ref and tests it instead
        // of using a bare this.
        const Ref<Pilot> self(this);
        zoneRegistration_ = services.zoneInterstitials().setHandlers(
            [self](const std::shared_ptr<const ZoneAd>& ad) {
                if (self) {
                    self->zoneAd = ad->id;
                }
            },
            {});
        // The ad's id arrives later through the handler; until then zoneAd stays 0.
        services.zoneInterstitials().request(engineOf(*this).buildConfig().text(game::configKey::kZoneId));
    }
    void update() override {
        if (engineOf(*this).input().keyDown(Input::kBackKey)) {
            ++backPresses;
        }
    }
    void onFocus(bool hasFocus) override { focused = hasFocus; }

    // Needs label to be set and a SoundPlayer on the same object, as neither is checked. The count
    // goes up before the text is written, so the first tap shows "1".
    void pointerDown() {
        ++taps;
        label->text = std::to_string(taps);
        gameObject().getComponent<SoundPlayer>()->playOneShot("tap", 0.5f);
    }
    // Reads the stored total, adds one and writes it back, so 4 becomes 5 and an absent key, which
    // reads as 0, becomes 1. The master volume stays at zero after the call.
    void pay() {
        ++pays;
        engineOf(*this).writeSetting("totalDiamonds", engineOf(*this).readSetting("totalDiamonds") + 1);
        gameObject().getComponent<AnimationPlayer>()->play("wave");
        engineOf(*this).audio().setMasterVolume(0.0f);
    }
    // Raises the same counter as pay but touches neither the store nor the sound, so pays alone
    // does not tell which of the two ran.
    void locked() { ++pays; }
    void openStore() {
        engineOf(*this).services().webPages().open("https://play.google.com/store/apps/details?id=x.y");
    }
    void openScript() { engineOf(*this).services().webPages().open("javascript:alert(1)"); }
    void quitGame() { engineOf(*this).services().application().requestQuit(); }
    void shot() { engineOf(*this).services().screenshots().take("shot.png"); }
    void showVideo() {
        const Ref<Pilot> self(this);
        // The result comes through the callback, so videoResult keeps its former text until the
        // video service answers.
        engineOf(*this).services().videoAds().show("video", [self](VideoResult result) {
            if (self) {
                self->videoResult = std::string(videoResultName(result));
            }
        });
    }
    // Does nothing when no ad is preloaded, so a script must make one ready before calling this.
    void showInterstitial() {
        if (engineOf(*this).services().preloadInterstitials().isPreloaded()) {
            engineOf(*this).services().preloadInterstitials().show();
        }
    }
    void shareIntent() {
        AndroidBridge& android = engineOf(*this).services().android();
        const AndroidObjectRef intent = android.newObject("android.content.Intent", {});
        android.call(intent, "setType", {std::string("image/png")});
    }
    // A newly loaded Pilot begins with its own counters at their defaults, while starts goes on
    // counting across instances.
    void reload() { engineOf(*this).loadScene(game::kMainScene); }

    Ref<TextLabel> label;
    PrefabRef coin;
    std::vector<float> speeds;
    int32_t taps = 0;
    int32_t pays = 0;
    int32_t backPresses = 0;
    int32_t level = 0;
    // Starts true, so a test sees a change only after focus has been lost.
    bool focused = true;
    std::string videoResult;
    int32_t zoneAd = 0;
    ObjectHandle lastCoin;
    static inline int32_t starts = 0;

private:
    // Zero until start has registered the handlers; the destructor relies on this.
    ZoneInterstitials::Registration zoneRegistration_ = 0;
};

// Runs a script through the headless runner over the test scene, in process.
struct RunResult {
    int status;
    std::vector<std::string> lines;
    std::string err;
};

// Line ends are dropped and a final one adds no empty entry: "a\n\nb\n" gives "a", "" and "b".
// Empty text gives an empty list.
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

// The line `get PATH` prints for a value written as JSON.
inline std::string getLine(const std::string& path, const std::string& json) {
    // The value goes in as it stands, so text must arrive already quoted and escaped:
    // ("engine.frame", "0") gives {"path":"engine.frame","value":0}.
    return "{\"path\":\"" + path + "\",\"value\":" + json + "}";
}

// Runs a script with a fresh data folder over the given assets and classes.
inline RunResult runScriptWith(const ClassRegistry& classes, const std::filesystem::path& assets,
                               const std::string& script, std::vector<std::string> extraOptions = {}) {
    // One folder serves the whole process. It is removed before a run and not after it, so what
    // the last run stored can still be read from disk.
    static TempAssetFolder dataFolder;
    std::filesystem::remove_all(dataFolder.root());
    std::vector<std::string> args = {"--assets", assets.string(), "--data-dir", dataFolder.root().string()};
    args.insert(args.end(), extraOptions.begin(), extraOptions.end());
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runGameHeadless(parseHeadlessOptions(args, {}), classes, in, out, err);
    return {status, splitLines(out.str()), err.str()};
}

// Runs a script over the test scene with its Pilot.
inline RunResult runScriptText(const std::string& script, std::vector<std::string> extraOptions = {},
                               const std::filesystem::path& assets = ORBITRA_TEST_RUNNER_ASSETS) {
    // The registry is built anew for each run, so classes added by one test do not reach another.
    ClassRegistry classes;
    classes.add<Pilot>();
    return runScriptWith(classes, assets, script, std::move(extraOptions));
}

}  // namespace orbitra::test
