// A portal on a shipped level, played through with the level bot's schedule: the character lands
// further along at the height it ran at, and the level is still cleared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "orbitra/GameObject.h"
#include "orbitra/Transform.h"
#include "scene/World.h"
#include "support/GameAssets.h"
#include "support/LevelTable.h"
#include "support/ProcessStartFields.h"
#include "tools/LevelBot.h"

namespace orbitra::test {
namespace {

// The first level (counting from 1) one of whose segments carries a portal.
std::optional<int> firstLevelWithAPortal() {
    // Behaviours point at their class, so one lookup by name is enough and the search below
    // compares pointers.
    const ClassInfo* portal = gameAssets().classes.find("timePortal");
    const LevelTable& table = levelTable();
    // The table is flat with three segments to a level, so 180 frames give levels 0 to 59 and the
    // loop ends before 180.
    for (std::size_t level = 0; level * 3 < table.frames.size(); ++level) {
        for (const PrefabDesc* segment : table.level(level)) {
            // Only the objects of the segment itself are searched. A portal inside a template that
            // a field refers to is not found here.
            for (const ObjectDesc& object : segment->objects) {
                if (std::any_of(object.behaviours.begin(), object.behaviours.end(),
                                [&](const BehaviourDesc& b) { return b.cls == portal; })) {
                    // The index counts from 0 and the bot's levels from 1, so a portal in frames
                    // 12 to 14 (index 4) gives level 5.
                    return static_cast<int>(level) + 1;
                }
            }
        }
    }
    return std::nullopt;
}

// One frame of the replay: where the holder stood and the world height of the body it carries.
struct Sample {
    Vec3 holder;
    float bodyHeight;
};

TEST(PortalRunTest, APortalCarriesTheCharacterAheadAtTheHeightItRanAt) {
    restoreProcessStartFields();
    const std::optional<int> level = firstLevelWithAPortal();
    ASSERT_TRUE(level) << "no level has a portal";
    const GameAssets& game = gameAssets();
    std::ostringstream progress;
    tools::LevelBot bot(game.classes, game.assets, game.config, {.level = *level}, progress);
    const tools::LevelSolution solution = bot.solve();
    ASSERT_TRUE(solution.cleared) << progress.str();

    // The solved taps are replayed over the solved number of frames, and the callback adds a
    // sample each time it is handed the world.
    std::vector<Sample> samples;
    const tools::LevelOutcome outcome = bot.play(solution.taps, solution.frames, [&](const World& world) {
        samples.push_back({world.findWithTag("playerHolder")->transform().position(),
                           world.findWithTag("Player")->transform().position().y});
    });
    EXPECT_EQ(outcome.end, tools::LevelOutcome::End::Cleared);
    // The first step of more than one unit forward is taken as the portal. From z 40.0 to 40.2 is
    // running, from 40.2 to 52.0 is a jump. The iterator points at the sample before the jump, so
    // the one after it exists too.
    const auto jump = std::adjacent_find(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) {
        return b.holder.z - a.holder.z > 1.0f;
    });
    // This has to stop the test, because the end iterator must not be read below.
    ASSERT_NE(jump, samples.end()) << "the run never went through the portal";
    const Sample& before = *jump;
    const Sample& after = *(jump + 1);
    EXPECT_EQ(after.holder.x, 0.0f);
    EXPECT_EQ(after.holder.y, 1.0f);
    EXPECT_EQ(after.holder.y, before.holder.y) << "the holder runs at the portal's height";
    EXPECT_NEAR(after.bodyHeight, before.bodyHeight, 1e-4f);
    restoreProcessStartFields();
}

}  // namespace
}  // namespace orbitra::test
