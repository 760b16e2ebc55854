/*
 * Writes small prefabs to a temporary folder, loads the folder and compares the resulting message
 * word for word. kPieces holds one complete text for each kind of piece, and a BrokenPiece names
 * one of them and a single line to swap or drop. The complete texts are loaded unchanged as well,
 * which ties each error to the one changed line. Expected messages carry the line number within
 * the prefab, so adding or moving a line in kPieces means recounting the errors below.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "GameClasses.h"
#include "data/LoadError.h"
#include "data/TempAssetFolder.h"

namespace orbitra::test {
namespace {

// Each piece complete, as a segment's author writes it: every reference it must have is set and
// every component it needs is there.
const std::map<std::string, std::string> kPieces = {
    {"portal",
     "[prefab]\n[object portal]\n[component BoxCollider]\n[behaviour timePortal]\nend = @marker\nrotEnd = 90\n"
     "[object marker parent=portal]\n"},
    {"switch",
     "[prefab]\n[object piece]\n[object switch parent=piece]\n[component BoxCollider]\n[behaviour switchScript]\n"
     "CircleObj = @circle\nmyParent = @piece\n[object circle parent=piece]\n[component AnimationPlayer]\n"},
    {"remember",
     "[prefab]\n[object zone]\n[component BoxCollider]\n[behaviour rememberVanish]\nmesh = @hurdle\n"
     "[object hurdle parent=zone]\n[component MeshRenderer]\n[behaviour remember]\nvanishEff = @vanish\n"
     "showEff = @show\n[object vanish parent=zone]\n[object show parent=zone]\n"},
    {"fade", "[prefab]\n[object fade]\n[component BoxCollider]\n[component MeshRenderer]\n[behaviour colorLerp]\n"},
    {"reveal",
     "[prefab]\n[object gate]\n[component BoxCollider]\n[behaviour triggerMeshRender]\nmyObject = @a\n"
     "squareCollected = @b\ntrailObj = @c\n[object a parent=gate]\n[object b parent=gate]\n[object c parent=gate]\n"},
    {"hints",
     "[prefab]\n[object gate]\n[component BoxCollider]\n[behaviour tutorial]\nfingure = @f1\nfingure2 = @f2\n"
     "[object f1 parent=gate]\n[object f2 parent=gate]\n"},
    {"timed", "[prefab]\n[object timed]\n[behaviour activateAfter]\n[behaviour activateDeactivate]\n"},
};

// A piece with one line changed, and the error that stops its load.
struct BrokenPiece {
    // Key into kPieces; at() throws for a name that is not there.
    const char* piece;
    // The line's text without its line break, which the test adds before searching.
    const char* line;
    // Goes in place of the line and its break, so a new line must bring its own \n, and an empty
    // text removes the line and moves the later ones up by one.
    const char* replacement;
    // The whole message, with path and line number, as it is compared for equality.
    const char* error;
};

// GoogleTest finds this overload through the type's namespace and prints the error text for a
// parameter; without it a failure would show the struct's raw bytes.
void PrintTo(const BrokenPiece& bad, std::ostream* out) { *out << bad.error; }

class EffectLoadErrorTest : public ::testing::TestWithParam<BrokenPiece> {
protected:
    // The loader is handed this registry, so the game's classes must be in it before a prefab that
    // names them is loaded.
    EffectLoadErrorTest() { game::registerGameClasses(classes); }
    std::string loadErrorOfPiece(const std::string& text) {
        // The path is the same for each piece, which is why each expected error begins with
        // prefabs/piece.prefab.
        folder.write("prefabs/piece.prefab", text);
        return loadErrorOf(folder.root(), classes);
    }
    ClassRegistry classes;
    TempAssetFolder folder;
};

// A TEST_F on a parameterised fixture: it runs once and must not call GetParam, which has a value
// only in a TEST_P.
TEST_F(EffectLoadErrorTest, EveryCompletePieceLoads) {
    for (const auto& [name, text] : kPieces) {
        // This text is what loadErrorOf gives when nothing stopped the load.
        EXPECT_EQ(loadErrorOfPiece(text), "the folder loaded") << name;
    }
}

TEST_P(EffectLoadErrorTest, APieceMissingWhatItNeedsDoesNotLoad) {
    const BrokenPiece& bad = GetParam();
    std::string text = kPieces.at(bad.piece);
    const std::string line = std::string(bad.line) + "\n";
    // Guards the replace below: if kPieces is reworded and the line no longer occurs, the test
    // stops here instead of passing npos to replace.
    ASSERT_NE(text.find(line), std::string::npos) << bad.line;
    text.replace(text.find(line), line.size(), bad.replacement);
    EXPECT_EQ(loadErrorOfPiece(text), bad.error);
}

const BrokenPiece kUnsetReferences[] = {
    {"portal", "end = @marker", "", "prefabs/piece.prefab:4: 'end' of timePortal must be set"},
    {"portal", "end = @marker", "end = null\n", "prefabs/piece.prefab:4: 'end' of timePortal must be set"},
    {"switch", "CircleObj = @circle", "", "prefabs/piece.prefab:5: 'CircleObj' of switchScript must be set"},
    {"switch", "myParent = @piece", "", "prefabs/piece.prefab:5: 'myParent' of switchScript must be set"},
    {"remember", "mesh = @hurdle", "", "prefabs/piece.prefab:4: 'mesh' of rememberVanish must be set"},
    {"remember", "vanishEff = @vanish", "", "prefabs/piece.prefab:8: 'vanishEff' of remember must be set"},
    {"remember", "showEff = @show", "", "prefabs/piece.prefab:8: 'showEff' of remember must be set"},
    {"reveal", "myObject = @a", "", "prefabs/piece.prefab:4: 'myObject' of triggerMeshRender must be set"},
    {"reveal", "squareCollected = @b", "",
     "prefabs/piece.prefab:4: 'squareCollected' of triggerMeshRender must be set"},
    {"reveal", "trailObj = @c", "", "prefabs/piece.prefab:4: 'trailObj' of triggerMeshRender must be set"},
    {"hints", "fingure = @f1", "", "prefabs/piece.prefab:4: 'fingure' of tutorial must be set"},
    {"hints", "fingure2 = @f2", "", "prefabs/piece.prefab:4: 'fingure2' of tutorial must be set"},
};
INSTANTIATE_TEST_SUITE_P(UnsetReference, EffectLoadErrorTest, ::testing::ValuesIn(kUnsetReferences));

const BrokenPiece kMissingComponents[] = {
    {"portal", "[component BoxCollider]", "",
     "prefabs/piece.prefab:3: timePortal needs a BoxCollider on its object 'portal'"},
    {"switch", "[component AnimationPlayer]", "",
     "prefabs/piece.prefab:6: 'CircleObj' needs an AnimationPlayer, and object 'circle' has none"},
    {"remember", "mesh = @hurdle", "mesh = @vanish\n",
     "prefabs/piece.prefab:5: 'mesh' needs a remember, and object 'vanish' has none"},
    {"remember", "[component MeshRenderer]", "",
     "prefabs/piece.prefab:7: remember needs a MeshRenderer on its object 'hurdle'"},
    {"remember", "[component BoxCollider]", "",
     "prefabs/piece.prefab:3: rememberVanish needs a BoxCollider on its object 'zone'"},
    {"fade", "[component MeshRenderer]", "",
     "prefabs/piece.prefab:4: colorLerp needs a MeshRenderer on its object 'fade'"},
    {"fade", "[component BoxCollider]", "",
     "prefabs/piece.prefab:4: colorLerp needs a BoxCollider on its object 'fade'"},
};
INSTANTIATE_TEST_SUITE_P(MissingComponent, EffectLoadErrorTest, ::testing::ValuesIn(kMissingComponents));

}  // namespace
}  // namespace orbitra::test
