/*
 * Runs one frame of a throwaway game session so that its scene is built, copies the segment
 * templates and hints out of it, and keeps that one table for the rest of the process.
 */
#include "support/LevelTable.h"

#include "engine/Engine.h"
#include "flow/gameManager.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"
#include "track/frameManager.h"

namespace orbitra::test {

namespace {

LevelTable load() {
    GameSession session;
    Engine& engine = session.engine();
    engine.runFrame();
    LevelTable table;
    for (const PrefabRef& frame : engine.world().findObjectOfType<game::frameManager>()->frames) {
        table.frames.push_back(frame.prefab);
    }
    table.hints = engine.world().findObjectOfType<game::gameManager>()->hints;
    // The frame above ran game code, which may have changed class-level fields; the calling test
    // must not notice.
    restoreProcessStartFields();
    return table;
}

}  // namespace

std::vector<const PrefabDesc*> LevelTable::level(std::size_t level) const {
    // Three entries per level: level 2 takes entries 6, 7 and 8. The table must reach that far.
    const auto first = frames.begin() + static_cast<std::ptrdiff_t>(3 * level);
    return {first, first + 3};
}

std::vector<const PrefabDesc*> LevelTable::endlessPool() const { return {frames.begin() + 2, frames.end() - 1}; }

const LevelTable& levelTable() {
    static const LevelTable table = load();
    return table;
}

}  // namespace orbitra::test
