/*
 * Puts one faulty file into a small valid assets folder, loads the folder and compares the
 * DataError with the exact text expected. The tables of BadFile rows all feed one fixture, and
 * each row runs twice: through a single loadAssets call, and through an AssetLoader that is
 * resumed piece by piece. Both must report the same problem. Line numbers in the expected texts
 * count from 1, while 0 marks a problem with a file or folder as a whole. Two tests outside the
 * tables cover the nesting limit and a missing folder.
 */
#include <gtest/gtest.h>

#include "DataTestBehaviours.h"
#include "TempAssetFolder.h"
#include "data/AssetLoader.h"
#include "data/SceneFileLoader.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra::test {
namespace {

// One bad file added to an otherwise good folder, and the one error it must give.
struct BadFile {
    // Relative to the folder root. No row uses the path of one of the fixture's good files, so a
    // row adds a file and never replaces one. The error normally starts with this same path; the
    // textures/wall.png row differs, because there the unexpected folder itself is named.
    const char* path;
    // The whole content of the file. The expected error counts its line breaks, so a line inserted
    // above the fault moves the expected number by one.
    const char* text;
    // The complete what() text, in the form path:line: message. It is compared character by
    // character, so rewording a message in the loader means updating its rows here.
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, which is why it sits in the same namespace
// as BadFile. It makes a failing row show its path and expected error instead of a dump of the
// struct's bytes.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.path << " expecting " << bad.error; }

// GoogleTest builds a new fixture for every test and row, so each one starts with its own registry
// and a folder that holds just the good files. A file written by one row is therefore not there
// for the next.
class AssetLoadErrorTest : public ::testing::TestWithParam<BadFile> {
protected:
    AssetLoadErrorTest() {
        // Rows that write [behaviour Rig] need the class to be known. Without this they would stop
        // at the section header, as the 'Rgi' row does, and not reach the field they are about.
        classes.add<Rig>();
        // A material that exists, so that 'glas' fails as an unknown name and 'skin = glass' fails
        // for its missing material: prefix.
        folder.write("materials/glass.material", "[material]\ncolor = rgba(1, 1, 1, 0.5)\nlook = \"glass\"\n");
        // The row with clips = ["spin", "spun"] relies on this file: the first name has to resolve
        // for the error to be about the second.
        folder.write("clips/spin.clip", "[clip]\nduration = 1\n[track]\nrotation = [0: (0, 0, 0), 1: (0, 360, 0)]\n");
        // Takes the name 'burst', which the row for prefabs/more/burst.prefab then defines again
        // from a subfolder. Prefab names must be unique across the folders below prefabs/.
        folder.write("prefabs/burst.prefab", "[prefab]\n[object burst]\n[component BoxCollider]\n");
    }
    ClassRegistry classes;
    TempAssetFolder folder;
};

// Loads in one call. The bad file is written before loading starts, next to the good files from
// the constructor, so the one error reported has to come from the row's file.
TEST_P(AssetLoadErrorTest, StopsAtTheFirstProblemNamingItsFileAndLine) {
    const BadFile& bad = GetParam();
    folder.write(bad.path, bad.text);
    try {
        loadAssets(folder.root(), classes);
        // Reached when loadAssets returns without throwing. Without this line a row whose fault
        // goes unnoticed would pass, since the checks are all in the catch block.
        ADD_FAILURE() << "the folder loaded";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), bad.error);
        // Ties the separate parts of the error to its text. For "scenes/s.scene:2: [object] needs
        // a name", file() must be "scenes/s.scene", line() must be 2 and message() the rest,
        // without the prefix.
        EXPECT_EQ(error.file() + ":" + std::to_string(error.line()) + ": " + error.message(), bad.error);
    }
}

// Loaded a piece at a time, stopped at every chance, the folder stops at the same problem.
TEST_P(AssetLoadErrorTest, StopsAtTheSameProblemWhenLoadedInPieces) {
    const BadFile& bad = GetParam();
    folder.write(bad.path, bad.text);
    try {
        // Built inside the try block, so a DataError is caught whether it comes from the
        // constructor or from a later resume().
        AssetLoader loader(folder.root(), classes);
        // The callback answers true each time it is asked, which tells the loader to pause at
        // every chance. resume() returns false while work is left, so the loop calls it again
        // until it returns true or throws. Each call must make some progress, or the loop would
        // not end.
        while (!loader.resume([] { return true; })) {
        }
        ADD_FAILURE() << "the folder loaded";
    } catch (const DataError& error) {
        // Comparing what() is enough here, as the other test checks for the same row that the text
        // agrees with file(), line() and message().
        EXPECT_STREQ(error.what(), bad.error);
    }
}

// A chain one level deeper than objects may nest stops at the object that goes too deep.
TEST(AssetLoadDepthTest, ObjectsNestAtMostTheLimitDeep) {
    // Tries both sides of the limit: the deepest chain allowed has to load, and one more level has
    // to fail.
    for (const int depth : {SceneFileLoader::kMaxDepth, SceneFileLoader::kMaxDepth + 1}) {
        std::string text = "[prefab]\n[object o1]\n";
        // Starts at 2 because o1 is the root and has no parent. Each further object names the one
        // just above it, as in [object o2 parent=o1], so every object adds one level.
        for (int i = 2; i <= depth; ++i) {
            text += "[object o" + std::to_string(i) + " parent=o" + std::to_string(i - 1) + "]\n";
        }
        // A plain TEST has no fixture, so each depth makes its own registry and folder. The
        // registry can stay empty because the chain has no behaviours.
        ClassRegistry classes;
        TempAssetFolder folder;
        folder.write("prefabs/deep.prefab", text);
        if (depth == SceneFileLoader::kMaxDepth) {
            EXPECT_NO_THROW(loadAssets(folder.root(), classes));
            // Goes on to the next depth; the code below is for the chain that is too deep.
            continue;
        }
        try {
            loadAssets(folder.root(), classes);
            ADD_FAILURE() << "the folder loaded";
        } catch (const DataError& error) {
            // The numbers are written out, so a change of kMaxDepth needs a change here as well:
            // 1002 is the line, 1001 the depth reached and 1000 the limit.
            EXPECT_STREQ(
                error.what(),
                "prefabs/deep.prefab:1002: 'o1001' would be 1001 objects deep; objects nest at most 1000 deep");
        }
    }
}

const BadFile kSectionsAndNames[] = {
    {"scenes/s.scene", "[scene]\n[objekt a]\n",
     "scenes/s.scene:2: unknown section [objekt]; a scene holds [object], [component] and [behaviour] sections"},
    {"scenes/s.scene", "# no header\n[object a]\n", "scenes/s.scene:2: the file must start with [scene]"},
    {"scenes/s.scene", "", "scenes/s.scene:1: the file must start with [scene]"},
    {"scenes/s.scene", "[scene]\n[object a]\n[scene]\n",
     "scenes/s.scene:3: [scene] comes once, at the top of the file"},
    {"scenes/s.scene", "[scene]\n[object]\n", "scenes/s.scene:2: [object] needs a name"},
    {"scenes/s.scene", "[scene]\n[object a parnt=b]\n", "scenes/s.scene:2: [object] has no parameter 'parnt'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component BoxColider]\n",
     "scenes/s.scene:3: unknown component class 'BoxColider'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rgi]\n", "scenes/s.scene:3: unknown behaviour class 'Rgi'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component Rig]\n",
     "scenes/s.scene:3: 'Rig' is a behaviour; write [behaviour Rig]"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour BoxCollider]\n",
     "scenes/s.scene:3: 'BoxCollider' is an engine component; write [component BoxCollider]"},
    {"scenes/s.scene", "[scene]\n[component BoxCollider]\n",
     "scenes/s.scene:2: [component] belongs to an object; put an [object] section above it"},
    {"scenes/s.scene", "[scene]\n[object a]\n[object a]\n",
     "scenes/s.scene:3: there is already an object 'a' in this file"},
    {"scenes/s.scene", "[scene]\n[object a parent=b]\n[object b]\n",
     "scenes/s.scene:2: no object 'b' above this one to be its parent"},
    {"prefabs/p.prefab", "[prefab]\n\n", "prefabs/p.prefab:1: a prefab needs an [object]"},
    {"prefabs/p.prefab", "[prefab]\n[object a]\n[object b parent=a]\n[object c]\n",
     "prefabs/p.prefab:4: a prefab has one root, so 'c' needs a parent"},
    {"prefabs/more/burst.prefab", "[prefab]\n[object b]\n",
     "prefabs/more/burst.prefab:0: prefab 'burst' is also defined in prefabs/burst.prefab"},
    {"scenes/notes.txt", "", "scenes/notes.txt:0: unexpected here; scenes/ holds .scene files"},
    {"textures/wall.png", "",
     "textures:0: unexpected here; an assets folder holds scenes/, prefabs/, clips/, materials/, sounds/, sprites/ "
     "and config/"},
};
// Runs both TEST_P bodies for each row. Test names end in the row's index, so a row inserted in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(SectionsAndNames, AssetLoadErrorTest, ::testing::ValuesIn(kSectionsAndNames));

const BadFile kKeysAndFields[] = {
    {"scenes/s.scene", "[scene]\nfogColour = rgba(1, 1, 1, 1)\n", "scenes/s.scene:2: [scene] has no key 'fogColour'"},
    {"scenes/s.scene", "[scene]\n[object a]\ncolour = rgba(1, 1, 1, 1)\n",
     "scenes/s.scene:3: [object] has no key 'colour'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component BoxCollider]\nsise = (1, 1, 1)\n",
     "scenes/s.scene:4: BoxCollider has no field 'sise'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nconut = 1\n",
     "scenes/s.scene:4: Rig has no field 'conut'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nhighScore = 1\n",
     "scenes/s.scene:4: 'highScore' belongs to the class Rig, not to its objects"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component AnimationPlayer]\nclip = \"spin\"\n",
     "scenes/s.scene:4: 'clip' of AnimationPlayer is read-only"},
    {"scenes/s.scene", "[scene]\n[object a]\nposition = (0, 1, 0)\nposition = (0, 2, 0)\n",
     "scenes/s.scene:4: 'position' is set twice in this section"},
    {"prefabs/p.prefab", "[prefab]\nfog = true\n[object a]\n",
     "prefabs/p.prefab:2: [prefab] takes no keys; 'fog' belongs in a section below it"},
};
// The first argument has to differ from that of the other instantiations of this fixture, since it
// becomes the prefix of the test names.
INSTANTIATE_TEST_SUITE_P(KeysAndFields, AssetLoadErrorTest, ::testing::ValuesIn(kKeysAndFields));

const BadFile kReferences[] = {
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspawn = prefab:brust\n",
     "scenes/s.scene:4: unknown prefab 'brust'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component SoundPlayer]\nplayOnShow = \"thud\"\n",
     "scenes/s.scene:4: unknown sound 'thud'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component MeshRenderer]\nmaterial = material:glas\n",
     "scenes/s.scene:4: unknown material 'glas'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component AnimationPlayer]\nclips = [\"spin\", \"spun\"]\n",
     "scenes/s.scene:4: unknown clip 'spun'"},
    {"prefabs/p.prefab", "[prefab]\n[object a]\n[component MeshRenderer]\nmesh = \"cylindre\"\n",
     "prefabs/p.prefab:4: unknown mesh 'cylindre'; a mesh is one of cube, sphere, cylinder, cone, capsule, torus, "
     "diamond, plane"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nplayers = [\n  @a,\n  @nobody,\n]\n[object b]\n",
     "scenes/s.scene:6: unknown object 'nobody'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nbox = @b\n[object b]\n",
     "scenes/s.scene:4: 'box' needs a BoxCollider, and object 'b' has none"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nboxes = [@a]\n",
     "scenes/s.scene:4: 'boxes' needs a BoxCollider, and object 'a' has none"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\npartner = @b\n[object b]\n[component BoxCollider]\n",
     "scenes/s.scene:4: 'partner' needs a Rig, and object 'b' has none"},
};
INSTANTIATE_TEST_SUITE_P(References, AssetLoadErrorTest, ::testing::ValuesIn(kReferences));

const BadFile kValues[] = {
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\ncount = 1.5\n",
     "scenes/s.scene:4: 'count' expects an integer"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\ncount = 3000000000\n",
     "scenes/s.scene:4: 'count' is out of the integer range"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspeed = 1e999\n",
     "scenes/s.scene:4: 'speed' has a number out of range"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nflag = yes\n",
     "scenes/s.scene:4: 'flag' expects true or false"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nlabel = hello\n",
     "scenes/s.scene:4: 'label' expects a text in quotes"},
    {"scenes/s.scene", "[scene]\n[object a]\nposition = (1, 2)\n",
     "scenes/s.scene:3: 'position' expects a vector (x, y, z)"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nanchor = (1, 2, 3)\n",
     "scenes/s.scene:4: 'anchor' expects a point (x, y)"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\ntint = (1, 1, 1, 1)\n",
     "scenes/s.scene:4: 'tint' expects a colour rgba(r, g, b, a)"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\ntarget = a\n",
     "scenes/s.scene:4: 'target' expects an object @name or null"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspawn = burst\n",
     "scenes/s.scene:4: 'spawn' expects a prefab:NAME"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nturn = (0, 90)\n",
     "scenes/s.scene:4: 'turn' expects a rotation (x, y, z) in degrees"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nbox = a\n",
     "scenes/s.scene:4: 'box' expects an object @name with a BoxCollider, or null"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nskin = glass\n",
     "scenes/s.scene:4: 'skin' expects a material:NAME"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nclip = spin\n",
     "scenes/s.scene:4: 'clip' expects a clip name in quotes"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspeeds = 1\n",
     "scenes/s.scene:4: 'speeds' expects a list of numbers in [ ]"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspeeds = [1,\n \"fast\"]\n",
     "scenes/s.scene:5: each item of 'speeds' must be a number"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\ntint = rgba(1.2, 0, 0, 1)\n",
     "scenes/s.scene:4: 'tint' has a colour component outside 0..1"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component BoxCollider]\nsize = (1, -2, 1)\n",
     "scenes/s.scene:4: 'size' must not be negative"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component SphereCollider]\nradius = -0.5\n",
     "scenes/s.scene:4: 'radius' must not be negative"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component Image]\nfill = 1.5\n",
     "scenes/s.scene:4: 'fill' must be within 0..1"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component ParticleBurst]\nlifetime = -0.5\n",
     "scenes/s.scene:4: 'lifetime' must not be negative"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component Camera]\nfarClip = 0.1\n",
     "scenes/s.scene:4: 'farClip' must be more than nearClip"},
    {"scenes/s.scene", "[scene]\nfogStart = -1\n", "scenes/s.scene:2: 'fogStart' must not be negative"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nmode = \"medium\"\n",
     "scenes/s.scene:4: field 'mode' expects slow or fast"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component TextLabel]\nalign = \"middle\"\n",
     "scenes/s.scene:4: field 'align' expects one of left, center, right, not 'middle'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[component Button]\nonPress = \"Menu\"\n",
     "scenes/s.scene:4: a binding is written Class.operation, not 'Menu'"},
};
INSTANTIATE_TEST_SUITE_P(Values, AssetLoadErrorTest, ::testing::ValuesIn(kValues));

const BadFile kSyntax[] = {
    {"scenes/s.scene", "[scene]\n[object a]\ntag = \"open\n", "scenes/s.scene:3: text is not closed with '\"'"},
    {"scenes/s.scene", "[scene]\n[object a]\ntag = \"a\\tb\"\n",
     "scenes/s.scene:3: unknown escape in text; write \\\", \\\\ or \\n"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspeeds = [1, 2,\n  3\n[object b]\n",
     "scenes/s.scene:4: the list for 'speeds' is not closed with ']'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspeeds = [1, 2\n",
     "scenes/s.scene:4: the list for 'speeds' is not closed with ']'"},
    {"scenes/s.scene", "[scene]\n[object a]\n[behaviour Rig]\nspeeds = [1 2]\n",
     "scenes/s.scene:4: expected ',' or ']' in the list for 'speeds', not '2]'"},
    {"scenes/s.scene", "[scene]\n[object a]\nposition = (1, 2, 3) (4, 5, 6)\n",
     "scenes/s.scene:3: unexpected '(4,' at the end of the line"},
    {"scenes/s.scene", "[scene]\n[object a] b\n", "scenes/s.scene:2: unexpected 'b' at the end of the line"},
    {"scenes/s.scene", "[scene]\n[object \"\"]\n", "scenes/s.scene:2: a name cannot be empty"},
    {"scenes/s.scene", "[scene]\n[object a\n", "scenes/s.scene:2: the section header is not closed with ']'"},
    {"scenes/s.scene", "[scene]\n[object a]\nposition (1, 2, 3)\n", "scenes/s.scene:3: expected '=' after 'position'"},
    {"scenes/s.scene", "[scene]\n[object a]\n= 3\n", "scenes/s.scene:3: expected a key or a [section], not '='"},
    {"scenes/s.scene", "[scene]\n[object a]\ntag = \"caf\xC3\"\n", "scenes/s.scene:3: not UTF-8 text (byte 0xC3)"},
    {"scenes/s.scene", "[scene]\n\n[object a\x01]\n", "scenes/s.scene:3: not UTF-8 text (byte 0x01)"},
};
INSTANTIATE_TEST_SUITE_P(Syntax, AssetLoadErrorTest, ::testing::ValuesIn(kSyntax));

const BadFile kClipsAndMaterials[] = {
    {"clips/c.clip", "[clip]\nloop = true\n[track]\n", "clips/c.clip:1: a clip needs a 'duration'"},
    {"clips/c.clip", "[clip]\n", "clips/c.clip:1: a clip needs a 'duration'"},
    {"clips/c.clip", "[clip]\nduration = 0\n", "clips/c.clip:2: 'duration' must be more than 0"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track]\nscale = [0: (1, 1, 1),\n  1.5: (2, 2, 2)]\n",
     "clips/c.clip:5: key time 1.5 is outside the clip's 0..1"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track]\nscale = [0.5: (1, 1, 1), 0.5: (2, 2, 2)]\n",
     "clips/c.clip:4: key times must increase, and 0.5 follows 0.5"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track]\nscale = [0, (1, 1, 1)]\n",
     "clips/c.clip:4: 'scale' keys are written TIME: (x, y, z) in [ ]"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track]\ncolor = []\n", "clips/c.clip:4: 'color' needs at least one key"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track]\nopacity = [0: 1]\n",
     "clips/c.clip:4: [track] has no key 'opacity'; a track keys position, rotation, scale, color and fill"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track]\nfill = [0: 1, 1: 1.5]\n",
     "clips/c.clip:4: 'fill' keys lie within 0..1"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track arm]\n[track \"arm\"]\n",
     "clips/c.clip:4: 'arm' has a track already"},
    {"clips/c.clip", "[clip]\nduration = 1\n[track \"arm//hand\"]\n",
     "clips/c.clip:3: the track path 'arm//hand' has an empty part"},
    {"materials/m.material", "[material]\ncolor = rgba(1, 1, 1, 1)\n",
     "materials/m.material:1: a material needs a 'look'"},
    {"materials/m.material", "[material]\ncolor = rgba(1, 1, 1, 1)\nlook = \"shiny\"\n",
     "materials/m.material:3: 'look' is one of \"lit\", \"unlit\" and \"glass\", not \"shiny\""},
    {"materials/m.material", "[material]\n[track]\n",
     "materials/m.material:2: unknown section [track]; a material file holds only [material]"},
};
INSTANTIATE_TEST_SUITE_P(ClipsAndMaterials, AssetLoadErrorTest, ::testing::ValuesIn(kClipsAndMaterials));

const BadFile kSounds[] = {
    {"sounds/s.sound", "[sound]\n[voice]\nwave = \"saw\"\n",
     "sounds/s.sound:3: 'wave' is one of \"sine\", \"square\", \"triangle\" and \"noise\", not \"saw\""},
    {"sounds/s.sound", "[sound]\n[voice]\nwave = \"sine\"\nduration = -0.1\n",
     "sounds/s.sound:4: 'duration' must be within 0..5"},
    {"sounds/s.sound", "[sound]\n[voice]\nduration = 0\n", "sounds/s.sound:3: 'duration' must be more than 0"},
    {"sounds/s.sound", "[sound]\n[voice]\ndecay = 0\n", "sounds/s.sound:3: 'decay' must be more than 0"},
    {"sounds/s.sound", "[sound]\n[voice]\nfrom = 25000\n", "sounds/s.sound:3: 'from' must be within 20..20000"},
    {"sounds/s.sound", "[sound]\n[voice]\ngain = 1.5\n", "sounds/s.sound:3: 'gain' must be within 0..1"},
    {"sounds/s.sound", "[sound]\n[voice]\nwave = \"sine\"\nfrom = 440\nduration = 0.5\n",
     "sounds/s.sound:2: a voice needs a 'gain'"},
    {"sounds/s.sound",
     "[sound]\n[voice]\nwave = \"sine\"\nfrom = 440\nduration = 0.5\ngain = 0.5\n"
     "\n[voice]\nwave = \"noise\"\n",
     "sounds/s.sound:8: a voice needs a 'from'"},
    {"sounds/s.sound",
     "[sound]\n[voice]\nwave = \"sine\"\nfrom = 440\nduration = 0.5\nattack = 0.25\nrelease = 0.5\ngain = 0.5\n",
     "sounds/s.sound:2: the attack and release take 0.75 s, more than the voice's 0.5 s"},
    {"sounds/s.sound",
     "[sound]\n[voice]\nwave = \"sine\"\nfrom = 440\nduration = 0.5\ngain = 0.5\n"
     "[voice]\nwave = \"sine\"\nfrom = 440\nduration = 0.5\ngain = 0.75\n",
     "sounds/s.sound:7: the gains of the voices add up to 1.25; more than 1 could clip"},
    {"sounds/s.sound", "[sound]\n", "sounds/s.sound:1: a sound needs a [voice]"},
    {"sounds/s.sound", "[sound]\ngain = 0.5\n",
     "sounds/s.sound:2: [sound] has no key 'gain'; keys go in its [voice] sections"},
    {"sounds/s.sound", "[sound]\n[voice]\npitch = 440\n", "sounds/s.sound:3: [voice] has no key 'pitch'"},
    {"sounds/s.sound", "[sound]\n[voice high]\n", "sounds/s.sound:2: [voice] takes no name"},
    {"sounds/s.sound", "[sound]\n[note]\n", "sounds/s.sound:2: unknown section [note]; a sound holds [voice] sections"},
    {"sounds/s.sound", "[voice]\n", "sounds/s.sound:1: the file must start with [sound]"},
    {"sounds/coin.wav", "", "sounds/coin.wav:0: unexpected here; sounds/ holds .sound files"},
};
INSTANTIATE_TEST_SUITE_P(Sounds, AssetLoadErrorTest, ::testing::ValuesIn(kSounds));

// Checks just the type of the error, not its text. It relies on the path not existing on the
// machine that runs the tests.
TEST(AssetLoadFolderTest, AMissingFolderIsRefused) {
    const ClassRegistry classes;
    EXPECT_THROW(loadAssets("/nonexistent/orbitra-assets", classes), DataError);
}

}  // namespace
}  // namespace orbitra::test
