#pragma once

#include "game/ProcessState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "GameClasses.h"
#include "flow/gameManager.h"
#include "data/AssetLoader.h"
#include "data/TempAssetFolder.h"
#include "platform/EngineHarness.h"
#include "track/frameManager.h"

namespace orbitra::test {

using game::frameManager;
using game::gameManager;

// Segment templates frame0 .. frame<count-1>, each a bare root, plus the finish segment.
inline void writeSegments(const TempAssetFolder& folder, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "frame" + std::to_string(i);
        folder.write("prefabs/" + name + ".prefab", "[prefab]\n[object " + name + "]\n");
    }
    folder.write("prefabs/finish.prefab", "[prefab]\n[object finish]\ntag = \"Finish\"\n");
}

inline std::string segmentList(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        list += "prefab:frame" + std::to_string(i) + ", ";
    }
    return list + "]";
}

// The play view as the spawner sees it: the holder, the level labels and bar, the endless score
// (hidden) and the endless extra (hidden), and the frame manager over `templates` segments.
inline std::string spawnerScene(int templates) {
    return R"([scene]

[object holder]
tag = "playerHolder"

[object canvas]
[component Canvas]

[object pre parent=canvas]
[component TextLabel]
text = "1"

[object post parent=canvas]
[component TextLabel]
text = "2"

[object levelSlider parent=canvas]
[component Image]

[object endlessText parent=canvas]
active = false
[component TextLabel]
text = "0"

[object ultimate]
active = false

[object track]
[behaviour frameManager]
frames = )" + segmentList(templates) +
           R"(
endFrame = prefab:finish
pre = @pre
post = @post
levelSlider = @levelSlider
playerHolder = @holder
levelsliderObj = @levelSlider
ultimate = @ultimate
endlessTextObj = @endlessText
endlessScore = @endlessText
)";
}

// A scene of the game's own classes, built from text and run frame by frame at 60 fps.
class TrackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process-wide state outlives scenes and tests; start each test as a fresh process would.
        resetProcessWideState();
        game::registerGameClasses(h.classes);
    }

    // Loads the scene written as `sceneText` in a fresh engine and runs its first frame (the
    // creation steps). The settings store carries over, as it does between launches.
    Engine& play(const std::string& sceneText, EngineConfig config = {}) {
        h.stop();
        folder.write("scenes/Track.scene", sceneText);
        h.assets = loadAssets(folder.root(), h.classes);
        Engine& engine = h.start(config);
        engine.loadScene("Track");
        engine.runFrame();
        return engine;
    }

    void runSeconds(double seconds) { h.engine->runFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    GameObject* find(std::string_view name) { return h.world().findByName(name); }
    GameObject& named(std::string_view name) {
        GameObject* object = find(name);
        if (object == nullptr) {
            throw std::runtime_error("no live object named " + std::string(name));
        }
        return *object;
    }
    frameManager& spawner() { return *h.world().findObjectOfType<frameManager>(); }
    void moveTo(std::string_view name, Vec3 position) { named(name).transform().setPosition(position); }

    // The live segment copies in the order they were laid, as "name@z".
    std::vector<std::string> segmentsLaid() {
        std::vector<std::string> laid;
        for (GameObject* object : h.world().objects()) {
            const bool segment = object->name().starts_with("frame") || object->name() == "finish";
            if (object->alive() && segment && object->prefab() != nullptr) {
                laid.push_back(object->name() + "@" + std::to_string(std::lround(object->transform().position().z)));
            }
        }
        return laid;
    }

    TempAssetFolder folder;
    EngineHarness h;
};

}  // namespace orbitra::test
