/*
 * Writes a small prefab with one unfinished piece into a temporary folder, loads it and compares
 * the whole error text, file and line included. Each table row pairs the piece's text with the
 * error it must give; the fixture supplies the registered game classes and the folder.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameClasses.h"
#include "data/LoadError.h"
#include "data/TempAssetFolder.h"

namespace orbitra::test {
namespace {

// A piece its author left unfinished (a reference that must be set, a value the piece cannot run
// with), and the error that stops the load instead of the run.
struct BrokenPiece {
    const char* text;
    const char* error;
};

// GoogleTest prints a parameter through this overload, so a failing row is shown by its error
// text.
void PrintTo(const BrokenPiece& bad, std::ostream* out) { *out << bad.error; }

class MoverLoadErrorTest : public ::testing::TestWithParam<BrokenPiece> {
protected:
    MoverLoadErrorTest() { game::registerGameClasses(classes); }
    ClassRegistry classes;
    TempAssetFolder folder;
};

TEST_P(MoverLoadErrorTest, AnUnfinishedPieceDoesNotLoad) {
    folder.write("prefabs/piece.prefab",
                 std::string("[prefab]\n[object piece]\n[object end parent=piece]\n") + GetParam().text);
    EXPECT_EQ(loadErrorOf(folder.root(), classes), GetParam().error);
}

const BrokenPiece kBrokenPieces[] = {
    {"[object mover parent=piece]\n[behaviour toAndFro]\nposEnd = @end\n",
     "prefabs/piece.prefab:5: 'posA' of toAndFro must be set"},
    {"[object mover parent=piece]\n[behaviour toAndFro]\nposA = @end\nposEnd = null\n",
     "prefabs/piece.prefab:5: 'posEnd' of toAndFro must be set"},
    {"[object mover parent=piece]\n[behaviour toAndFroLerp]\nposA = @end\n",
     "prefabs/piece.prefab:5: 'posEnd' of toAndFroLerp must be set"},
    {"[object launcher parent=piece]\n[behaviour moveController]\nstartTime = 1\n",
     "prefabs/piece.prefab:5: 'obj' of moveController must be set"},
    {"[object launcher parent=piece]\n[behaviour moveController]\nobj = prefab:piece\nBetweenTime = 0\n",
     "prefabs/piece.prefab:7: 'BetweenTime' must be more than 0"},
};
INSTANTIATE_TEST_SUITE_P(Unfinished, MoverLoadErrorTest, ::testing::ValuesIn(kBrokenPieces));

}  // namespace
}  // namespace orbitra::test
