// The level table's rules, read from the game's own scene: sixty levels of three segments with a
// hint each, no segment twice in a level, enough distinct segments, every obstacle piece in at
// least two of them, moving pieces by level 5 and all of them by level 30, a moving one in every
// level from the fifth, no lesson in the endless draw, and hints that fit the main screen's width where the
// level label shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "orbitra/Render.h"
#include "orbitra/Ui.h"
#include "render/CameraView.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/LevelTable.h"
#include "support/ProcessStartFields.h"
#include "ui/FontAtlas.h"

namespace orbitra::test {
namespace {

constexpr std::size_t kLevels = 60;

// The sixteen obstacle behaviours the segments are built with.
const std::set<std::string> kObstaclePieces = {
    "pluckRotation",     "rotate180",     "rotation",           "toAndFro", "toAndFroLerp",   "move",
    "moveController",    "timePortal",    "switchScript",       "remember", "rememberVanish", "colorLerp",
    "triggerMeshRender", "activateAfter", "activateDeactivate", "tutorial",
};
// The ones that turn or move a piece.
const std::set<std::string> kMovingPieces = {"pluckRotation", "rotate180", "rotation",      "toAndFro",
                                             "toAndFroLerp",  "move",      "moveController"};

void collectPieces(const Value& value, std::set<std::string>& pieces, std::set<const PrefabDesc*>& seen);

// The obstacle behaviours a prefab carries, with those of the templates it copies.
void collectPieces(const PrefabDesc& prefab, std::set<std::string>& pieces, std::set<const PrefabDesc*>& seen) {
    if (!seen.insert(&prefab).second) {
        return;
    }
    for (const ObjectDesc& object : prefab.objects) {
        for (const BehaviourDesc& behaviour : object.behaviours) {
            if (kObstaclePieces.count(behaviour.cls->name) != 0) {
                pieces.insert(behaviour.cls->name);
            }
            for (const FieldAssignment& field : behaviour.fields) {
                collectPieces(field.value, pieces, seen);
            }
        }
    }
}

void collectPieces(const Value& value, std::set<std::string>& pieces, std::set<const PrefabDesc*>& seen) {
    if (const auto* ref = std::get_if<PrefabRef>(&value.data); ref != nullptr && ref->prefab != nullptr) {
        collectPieces(*ref->prefab, pieces, seen);
    } else if (const auto* array = std::get_if<Value::Array>(&value.data)) {
        for (const Value& item : *array) {
            collectPieces(item, pieces, seen);
        }
    }
}

std::set<std::string> piecesOf(const PrefabDesc& segment) {
    std::set<std::string> pieces;
    std::set<const PrefabDesc*> seen;
    collectPieces(segment, pieces, seen);
    return pieces;
}

// The first level (1-based) in which each piece appears.
std::map<std::string, std::size_t> firstLevelOfEachPiece(const LevelTable& table) {
    std::map<std::string, std::size_t> first;
    for (std::size_t level = 0; level < kLevels; ++level) {
        for (const PrefabDesc* segment : table.level(level)) {
            for (const std::string& piece : piecesOf(*segment)) {
                first.emplace(piece, level + 1);
            }
        }
    }
    return first;
}

TEST(LevelTableTest, SixtyLevelsOfThreeDifferentSegmentsEachWithAHint) {
    const LevelTable& table = levelTable();
    ASSERT_EQ(table.frames.size(), 3 * kLevels);
    EXPECT_EQ(table.hints.size(), kLevels);
    for (std::size_t level = 0; level < kLevels; ++level) {
        std::vector<const PrefabDesc*> segments = table.level(level);
        std::sort(segments.begin(), segments.end());
        EXPECT_EQ(std::adjacent_find(segments.begin(), segments.end()), segments.end()) << "level " << level + 1;
    }
    const std::set<const PrefabDesc*> distinct(table.frames.begin(), table.frames.end());
    EXPECT_GE(distinct.size(), 48u);
}

TEST(LevelTableTest, EveryObstaclePieceIsInTwoSegmentsAndAllAppearByLevelThirty) {
    const LevelTable& table = levelTable();
    const std::set<const PrefabDesc*> distinct(table.frames.begin(), table.frames.end());
    std::map<std::string, int> segmentsWith;
    for (const PrefabDesc* segment : distinct) {
        for (const std::string& piece : piecesOf(*segment)) {
            ++segmentsWith[piece];
        }
    }
    const std::map<std::string, std::size_t> first = firstLevelOfEachPiece(table);
    std::size_t firstMoving = kLevels + 1;
    for (const std::string& piece : kObstaclePieces) {
        SCOPED_TRACE(piece);
        EXPECT_GE(segmentsWith[piece], 2);
        ASSERT_EQ(first.count(piece), 1u);
        EXPECT_LE(first.at(piece), 30u);
        if (kMovingPieces.count(piece) != 0) {
            firstMoving = std::min(firstMoving, first.at(piece));
        }
    }
    EXPECT_LE(firstMoving, 5u);
}

TEST(LevelTableTest, TheEndlessPoolDrawsEveryPieceButTheLessons) {
    std::set<std::string> pieces;
    for (const PrefabDesc* segment : levelTable().endlessPool()) {
        const std::set<std::string> own = piecesOf(*segment);
        EXPECT_EQ(own.count("tutorial"), 0u) << segment->name << " is a lesson, and would open an endless run with it";
        pieces.insert(own.begin(), own.end());
    }
    EXPECT_EQ(pieces.size(), kObstaclePieces.size() - 1);
}

// From level 5 every level has a piece that moves or reacts: more than a lesson's signs or a
// colour fade.
TEST(LevelTableTest, EveryLevelFromTheFifthHasAMovingOrReactingPiece) {
    const LevelTable& table = levelTable();
    for (std::size_t level = 4; level < kLevels; ++level) {
        std::set<std::string> pieces;
        for (const PrefabDesc* segment : table.level(level)) {
            const std::set<std::string> own = piecesOf(*segment);
            pieces.insert(own.begin(), own.end());
        }
        pieces.erase("tutorial");
        pieces.erase("colorLerp");
        EXPECT_FALSE(pieces.empty()) << "level " << level + 1;
    }
}

// From level 5 every level has a piece that turns or moves, not only ones that react.
TEST(LevelTableTest, EveryLevelFromTheFifthHasAMovingPiece) {
    const LevelTable& table = levelTable();
    for (std::size_t level = 4; level < kLevels; ++level) {
        bool moving = false;
        for (const PrefabDesc* segment : table.level(level)) {
            for (const std::string& piece : piecesOf(*segment)) {
                moving = moving || kMovingPieces.count(piece) != 0;
            }
        }
        EXPECT_TRUE(moving) << "level " << level + 1;
    }
}

// The hint label as the main screen shows it: its width in the world, from the face and size
// the window draws it with, against the width the main camera sees at the label's depth.
TEST(LevelTableTest, EveryHintFitsTheMainScreen) {
    restoreProcessStartFields();
    GameSession session;
    Engine& engine = session.engine();
    engine.runFrame();
    const GameObject* hint = engine.world().findByName("hint");
    const WorldText& text = *hint->getComponent<WorldText>();
    const CameraView view(*engine.world().mainCamera(), Canvas::kReferenceSize.x / Canvas::kReferenceSize.y);
    const Camera& camera = *engine.world().mainCamera();
    const float depth = view.depthOf(hint->transform().position());
    const float halfFovTangent = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float seenHalfWidth = depth * halfFovTangent * Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
    const FontAtlas font(std::filesystem::path(ORBITRA_FONT_DIR) / "DejaVuSans.ttf");
    const float unitsPerEm = text.size / font.capHeight() * hint->transform().lossyScale().x;
    for (std::size_t level = 0; level < levelTable().hints.size(); ++level) {
        const std::string& line = levelTable().hints[level];
        const float halfWidth = font.measure(line, 1.0f) * unitsPerEm * 0.5f;
        EXPECT_LE(halfWidth, 0.94f * seenHalfWidth) << "level " << level + 1 << ": \"" << line << "\"";
    }
    restoreProcessStartFields();
}

}  // namespace
}  // namespace orbitra::test
