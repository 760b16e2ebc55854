/*
 * Runs the loader on prefabs whose mover or launcher lacks a reference, and expects an error that
 * names the field, the behaviour and the line. The rows feed one parameterized test, which writes
 * the prefab, loads the folder and compares the text exactly.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameClasses.h"
#include "data/LoadError.h"
#include "data/TempAssetFolder.h"

namespace orbitra::test {
namespace {

// A piece whose scene leaves out a reference its author must set, and the error that stops the load.
struct UnsetReference {
    const char* text;
    const char* error;
};

void PrintTo(const UnsetReference& bad, std::ostream* out) { *out << bad.error; }

class MoverRequiredFieldsTest : public ::testing::TestWithParam<UnsetReference> {
protected:
    // GoogleTest builds a new fixture for each row, so neither registry nor folder carries over to
    // the next.
    MoverRequiredFieldsTest() { game::registerGameClasses(classes); }
    ClassRegistry classes;
    TempAssetFolder folder;
};

TEST_P(MoverRequiredFieldsTest, APieceWithoutWhatItMustBeGivenDoesNotLoad) {
    folder.write("prefabs/piece.prefab",
                 std::string("[prefab]\n[object piece]\n[object end parent=piece]\n") + GetParam().text);
    EXPECT_EQ(loadErrorOf(folder.root(), classes), GetParam().error);
}

// A reference written as null counts as unset, just like one left out: the second row expects the
// same wording as the others.
const UnsetReference kUnsetReferences[] = {
    {"[object mover parent=piece]\n[behaviour toAndFro]\nposEnd = @end\n",
     "prefabs/piece.prefab:5: 'posA' of toAndFro must be set"},
    {"[object mover parent=piece]\n[behaviour toAndFro]\nposA = @end\nposEnd = null\n",
     "prefabs/piece.prefab:5: 'posEnd' of toAndFro must be set"},
    {"[object mover parent=piece]\n[behaviour toAndFroLerp]\nposA = @end\n",
     "prefabs/piece.prefab:5: 'posEnd' of toAndFroLerp must be set"},
    {"[object launcher parent=piece]\n[behaviour moveController]\nstartTime = 1\n",
     "prefabs/piece.prefab:5: 'obj' of moveController must be set"},
};
INSTANTIATE_TEST_SUITE_P(MustBeSet, MoverRequiredFieldsTest, ::testing::ValuesIn(kUnsetReferences));

}  // namespace
}  // namespace orbitra::test
