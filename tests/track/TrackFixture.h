#pragma once

// The track's test scenes (assets/scenes/ beside these tests: the spawner's play view, the sweeper,
// a diamond, hurdles and pieces, pairs of alternatives), each run frame by frame at 60 fps.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "flow/gameManager.h"
#include "support/GameHarness.h"
#include "track/frameManager.h"

namespace orbitra::test {

using game::frameManager;
using game::gameManager;

class TrackFixture : public GameHarness {
protected:
    TrackFixture() : GameHarness("track") {}

    frameManager& spawner() { return the<frameManager>(); }
    void moveTo(std::string_view name, Vec3 position) { object(name).transform().setPosition(position); }

    // Narrows the spawner of the play view ("Track") to the templates PREFIX0 .. PREFIX<count-1>.
    void useTemplates(std::string_view prefix, int count) {
        std::vector<PrefabRef> templates;
        for (int i = 0; i < count; ++i) {
            const std::string name = std::string(prefix) + std::to_string(i);
            const PrefabDesc* segment = assets.prefab(name);
            if (segment == nullptr) {
                throw EngineError("the track's test assets have no segment '" + name + "'");
            }
            templates.push_back(PrefabRef{segment});
        }
        spawner().frames = std::move(templates);
    }

    // The live segment copies in the order they were laid, as "name@z".
    std::vector<std::string> segmentsLaid() {
        std::vector<std::string> laid;
        for (GameObject* live : world().objects()) {
            const bool segment = live->name().starts_with("frame") || live->name() == "finish";
            if (live->alive() && segment && live->prefab() != nullptr) {
                laid.push_back(live->name() + "@" + std::to_string(std::lround(live->transform().position().z)));
            }
        }
        return laid;
    }
};

}  // namespace orbitra::test
