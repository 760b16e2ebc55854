// A piece that waits and then changes (one that appears, starts to slide or swings up) does so
// where the player sees it coming: between 8 and 45 units ahead of the body. The game runs from its
// own scene at 60 fps with the body passing through hurdles, so every level runs to its finish and
// an endless run goes on, and every hurdle is watched frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GameRules.h"
#include "engine/Engine.h"
#include "flow/gameManager.h"
#include "orbitra/Physics.h"
#include "physics/ColliderShape.h"
#include "scene/World.h"
#include "support/BuildKind.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

constexpr int kFps = 60;
constexpr int kTapFrame = 2;
constexpr float kNearest = 8.0f;
constexpr float kFarthest = 45.0f;
// A piece waits when it keeps still this long from its creation before it first changes. One that
// changes at once, or later comes to rest as it was made (clock hands, swings, blinkers), plays in
// plain sight and is not a one-off.
constexpr int kWaitFrames = 20;
constexpr int kRestFrames = 10;

struct PieceState {
    bool shown = false;
    Vec3 position;
    Quat rotation;

    float moved(const PieceState& other) const {
        const Vec3 d = position - other.position;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    // The angle between the two rotations, in degrees.
    float turned(const PieceState& other) const {
        const float dot = std::abs(rotation.x * other.rotation.x + rotation.y * other.rotation.y +
                                   rotation.z * other.rotation.z + rotation.w * other.rotation.w);
        return 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
    }
    bool within(const PieceState& other, float metres, float degrees) const {
        return shown == other.shown && moved(other) <= metres && turned(other) <= degrees;
    }
};

// Less than a centimetre or half a degree in a frame is the tail of an easing (whose last steps
// come in small jumps): the piece is at rest.
bool changed(const PieceState& now, const PieceState& before) { return !now.within(before, 0.01f, 0.5f); }

// Where a piece changed after waiting: how far ahead of the body its near side was.
struct Change {
    std::string name;
    float ahead = 0.0f;
};

struct PieceWatch {
    PieceState made;
    PieceState last;  // in the frame before
    int stillFor = 0;
    bool waited = false;  // it has changed once
    bool oneOff = false;
    Change first;
};

class PieceTimingTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    // Runs a level (or an endless run) and gives the one-off changes of its pieces.
    std::vector<Change> oneOffChanges(const std::vector<std::pair<std::string, int32_t>>& stored, uint64_t seed,
                                      int seconds) {
        GameSession session(stored, {kFps, seed});
        Engine& engine = session.engine();
        engine.runFrame();
        engine.input().queueTouch();
        engine.runFrame();
        engine.world().findWithTag("Player")->getComponent<Collider>()->isTrigger = true;
        std::map<uint32_t, PieceWatch> pieces;
        for (int frame = kTapFrame; frame < seconds * kFps && !game::gameManager::levelCleared; ++frame) {
            engine.runFrame();
            watch(engine.world(), pieces);
        }
        std::vector<Change> changes;
        for (const auto& [id, piece] : pieces) {
            if (piece.oneOff) {
                changes.push_back(piece.first);
            }
        }
        return changes;
    }

    static void watch(const World& world, std::map<uint32_t, PieceWatch>& pieces) {
        const float bodyZ = world.findWithTag("Player")->transform().position().z;
        for (const GameObject* object : world.objects()) {
            if (!object->alive() || !object->compareTag("hurdel")) {
                continue;
            }
            const PieceState now{object->activeInHierarchy(), object->transform().position(),
                                 object->transform().rotation()};
            const auto [entry, isNew] = pieces.try_emplace(object->id(), PieceWatch{now, now, 0, false, false, {}});
            PieceWatch& piece = entry->second;
            if (isNew) {
                continue;
            }
            const bool moving = changed(now, piece.last);
            piece.last = now;
            if (!moving) {
                ++piece.stillFor;
                const bool backAsMade = piece.stillFor >= kRestFrames && now.within(piece.made, 0.05f, 2.0f);
                piece.oneOff = piece.oneOff && !backAsMade;
                continue;
            }
            if (!piece.waited) {
                piece.waited = true;
                piece.oneOff = piece.stillFor >= kWaitFrames;
                piece.first = {object->name(), nearSide(*object) - bodyZ};
            }
            piece.stillFor = 0;
        }
    }

    static float nearSide(const GameObject& object) {
        const Collider* collider = object.getComponent<Collider>();
        return collider != nullptr ? worldBounds(*collider).min.z : object.transform().position().z;
    }

    static void expectSeenComing(const std::vector<Change>& changes) {
        for (const Change& change : changes) {
            EXPECT_GE(change.ahead, kNearest) << change.name << " changes too close to the body";
            EXPECT_LE(change.ahead, kFarthest) << change.name << " changes before the player can see it";
        }
    }
};

TEST_F(PieceTimingTest, EveryLevelsTimedPiecesChangeAheadOfTheBody) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "content proofs over every level run in the optimised build";
    }
    for (int stored = 0; stored < game::kLevelCount; ++stored) {
        SCOPED_TRACE("level " + std::to_string(stored + 1));
        expectSeenComing(oneOffChanges({{"gameLevel", stored}}, 1, 70));
    }
}

TEST_F(PieceTimingTest, AnEndlessRunsTimedPiecesChangeAheadOfTheBody) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "content proofs over every level run in the optimised build";
    }
    for (const uint64_t seed : {1u, 2u, 3u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectSeenComing(oneOffChanges({{"endless", 1}}, seed, 300));
    }
}

}  // namespace
}  // namespace orbitra::test
