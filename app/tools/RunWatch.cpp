#include "tools/RunWatch.h"

#include "automation/JsonWriter.h"
#include "flow/gameManager.h"
#include "player/cameraFollow.h"
#include "scene/World.h"
#include "track/frameManager.h"

namespace orbitra::tools {

namespace {

bool shown(const ObjectHandle& screen) { return screen && screen->activeSelf(); }

}  // namespace

void RunWatch::observe(const World& world) {
    if (!manager_) {
        manager_ = Ref<game::gameManager>(world.findObjectOfType<game::gameManager>());
    }
    const game::gameManager* manager = manager_.get();
    if (manager == nullptr || ended_) {
        return;
    }
    started_ = started_ || game::cameraFollow::followPlayer;
    const bool continueShowing = shown(manager->continueScreen);
    hits_ += continueShowing && !continueShowing_ ? 1 : 0;
    continueShowing_ = continueShowing;
    ended_ = shown(manager->gameOverScreen) || shown(manager->levelClearScreen) || shown(manager->allLevelCleared);
    if (!ended_) {
        diamonds_ = manager->diamonds;
    }
}

RunOutcome RunWatch::outcome(uint64_t frames) const {
    return {frames,
            hits_,
            diamonds_,
            game::frameManager::scorePointer,
            game::gameManager::levelCleared,
            game::gameManager::EndlessMode};
}

std::string RunOutcome::json() const {
    JsonWriter json;
    json.beginObject()
        .key("frames")
        .number(static_cast<int64_t>(frames))
        .key("hits")
        .number(int64_t{hits})
        .key("diamonds")
        .number(int64_t{diamonds})
        .key("score")
        .number(int64_t{score})
        .key("cleared")
        .boolean(cleared)
        .endObject();
    return json.text();
}

}  // namespace orbitra::tools
