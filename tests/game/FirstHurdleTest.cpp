// The first hurdle of a run comes within three seconds of the first tap, in every level and
// whichever segment an endless run opens with: the game is driven from its own scene, frame by
// frame at 60 fps, until the body's circle reaches the near side of a hurdle it could touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "orbitra/Physics.h"
#include "physics/ColliderShape.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/LevelTable.h"
#include "support/ProcessStartFields.h"
#include "track/frameManager.h"

namespace orbitra::test {
namespace {

constexpr int kFps = 60;
constexpr int kTapFrame = 2;
constexpr int kMostFramesToFirstHurdle = 3 * kFps;

class FirstHurdleTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    // Frames from the first tap until the body's circle first reaches a hurdle, or nothing if
    // none is reached in twice the allowed time. `firstSegment`, when given, replaces the whole
    // table, so that an endless run opens with that segment.
    std::optional<int> framesToFirstHurdle(int storedLevel, bool endless, const PrefabDesc* firstSegment = nullptr) {
        GameSession session({{"gameLevel", storedLevel}, {"endless", endless ? 1 : 0}}, {kFps, 1});
        Engine& engine = session.engine();
        engine.runFrame();
        if (firstSegment != nullptr) {
            engine.world().findObjectOfType<game::frameManager>()->frames.assign(4, PrefabRef{firstSegment});
        }
        for (int frame = 2; frame <= kTapFrame + 2 * kMostFramesToFirstHurdle; ++frame) {
            if (frame == kTapFrame) {
                engine.input().queueTouch();
            }
            engine.runFrame();
            if (frame > kTapFrame && circleReachesAHurdle(engine.world())) {
                return frame - kTapFrame;
            }
        }
        return std::nullopt;
    }

    // The circle the body sweeps: the pivot's axis, and the reach of the body's collider from it.
    static bool circleReachesAHurdle(const World& world) {
        const GameObject* pivot = world.findWithTag("pivot");
        const GameObject* body = world.findWithTag("Player");
        const Vec3 axis = pivot->transform().position();
        const Aabb box = worldBounds(*body->getComponent<Collider>());
        const float reach = std::max({box.max.x - axis.x, axis.x - box.min.x, box.max.z - axis.z, axis.z - box.min.z});
        for (const GameObject* object : world.objects()) {
            if (!object->alive() || !object->activeInHierarchy() || !object->compareTag("hurdel")) {
                continue;
            }
            const Collider* collider = object->getComponent<Collider>();
            if (collider == nullptr || !collider->participates()) {
                continue;
            }
            const Aabb hurdle = worldBounds(*collider);
            const bool across = hurdle.min.x < axis.x + reach && hurdle.max.x > axis.x - reach;
            const bool along = hurdle.min.z <= axis.z + reach && hurdle.max.z >= axis.z - reach;
            if (across && along) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(FirstHurdleTest, EveryLevelsFirstHurdleComesWithinThreeSecondsOfTheFirstTap) {
    for (int stored = 0; stored < 60; ++stored) {
        SCOPED_TRACE("level " + std::to_string(stored + 1));
        const std::optional<int> frames = framesToFirstHurdle(stored, false);
        ASSERT_TRUE(frames.has_value());
        EXPECT_LE(*frames, kMostFramesToFirstHurdle);
    }
}

TEST_F(FirstHurdleTest, AnEndlessRunOpeningWithAnyPoolSegmentMeetsAHurdleWithinThreeSeconds) {
    std::vector<const PrefabDesc*> pool = levelTable().endlessPool();
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    for (const PrefabDesc* segment : pool) {
        SCOPED_TRACE(segment->name);
        const std::optional<int> frames = framesToFirstHurdle(0, true, segment);
        ASSERT_TRUE(frames.has_value());
        EXPECT_LE(*frames, kMostFramesToFirstHurdle);
    }
}

}  // namespace
}  // namespace orbitra::test
