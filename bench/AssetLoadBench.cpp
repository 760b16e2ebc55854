/*
 * Measures how long loadAssets takes on a generated folder of 200 prefabs, six materials, a clip
 * and a scene. The text of each file is put together as strings and written under the temporary
 * directory when the benchmark function is first entered; each timed iteration then loads the
 * whole folder again. Segment names tie the files together: a prefab refers to the next one, and
 * the scene refers to the first forty. PieceMotion is registered before the loop because the
 * generated text names that class and its fields.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/AssetLoader.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra::bench {
namespace {

// A track piece's behaviour: a few fields of the kinds segments set.
class PieceMotion : public Behaviour {
public:
    static constexpr const char* kTypeName = "PieceMotion";
    // These names are the keys that writeObject and sceneText write under [behaviour PieceMotion],
    // so renaming one means changing the generated text too.
    static void reflect(ClassBuilder<PieceMotion>& b) {
        b.field("speed", &PieceMotion::speed)
            .field("axis", &PieceMotion::axis)
            .field("steps", &PieceMotion::steps)
            .field("follow", &PieceMotion::follow)
            .field("next", &PieceMotion::next)
            .field("label", &PieceMotion::label);
    }
    float speed = 0.0f;
    Vec3 axis;
    std::vector<float> steps;
    ObjectHandle follow;
    PrefabRef next;
    std::string label;
};

constexpr int kSegments = 200;
constexpr int kObjectsPerSegment = 40;
constexpr int kPiecesPerSegment = 6;
// writeObject picks from this list with a literal % 6, so the length and that number must change
// together.
constexpr const char* kMaterials[] = {"track", "hurdle", "glass", "gold", "shadow", "trim"};

std::string segmentName(int i) { return "segment" + std::to_string(i); }

// One object of a segment: a root, six pieces under it, and parts under the pieces; a realistic
// mix of renderers, colliders and a behaviour that refers to its piece and the next segment.
void writeObject(std::string& out, int segment, int index) {
    // Parts are dealt out to the pieces in turn: index 7 gives 6 % 6 = 0 and goes under piece1,
    // index 8 under piece2, and index 13 under piece1 again. The value is used for parts alone.
    const int piece = index == 0 ? -1 : (index - 1) % kPiecesPerSegment;
    const bool isPiece = index >= 1 && index <= kPiecesPerSegment;
    const std::string name = index == 0 ? "root" : (isPiece ? "piece" : "part") + std::to_string(index);
    const std::string parent = index == 0 ? "" : isPiece ? " parent=root" : " parent=piece" + std::to_string(piece + 1);
    const float f = static_cast<float>(index);
    out += "\n[object " + name + parent + "]\n";
    out += "position = (" + std::to_string(f * 0.25f - 2.0f) + ", " +
           std::to_string(0.5f * static_cast<float>(index % 3)) + ", " + std::to_string(f * 1.5f) + ")\n";
    if (index % 3 == 0) {
        out += "rotation = (0, " + std::to_string(index * 15 % 360) + ", 0)\n";
    }
    if (index % 4 == 0) {
        out += "scale = (1.5, 0.25, 2)\n";
    }
    if (isPiece) {
        out += index % 2 == 0 ? "tag = \"hurdel\"\n" : "tag = \"normal\"\n";
    }
    out += "\n[component MeshRenderer]\nmesh = \"" + std::string(index % 2 == 0 ? "cube" : "cylinder") +
           "\"\nmaterial = material:" + kMaterials[index % 6] + "\n";
    // An object gets at most one collider: index 7 meets both conditions (7 % 3 = 1 and 7 % 5 = 2)
    // and takes the box.
    if (index % 3 == 1) {
        out += "\n[component BoxCollider]\ncenter = (0, 0.5, 0)\nsize = (1, 1, 2.5)\nisTrigger = " +
               std::string(index % 2 == 0 ? "true" : "false") + "\n";
    } else if (index % 5 == 2) {
        out += "\n[component SphereCollider]\nradius = 0.75\nisTrigger = true\n";
    }
    // Indices 0, 5 and so on up to 35 carry the behaviour, 8 of the 40 objects. The segment number
    // wraps, so segment199 refers to segment0 and not to a prefab that is never written. The root
    // follows piece1 because the others follow the root.
    if (index % 5 == 0) {
        out += "\n[behaviour PieceMotion]\nspeed = 2.5\naxis = (0, 1, 0)\nsteps = [0.5, 1, 1.5, 2]\nfollow = @" +
               (index == 0 ? std::string("piece1") : "root") +
               "\nnext = prefab:" + segmentName((segment + 1) % kSegments) + "\nlabel = \"piece " +
               std::to_string(index) + "\"\n";
    }
}

std::string segmentText(int segment) {
    std::string out = "# Track segment " + std::to_string(segment) + "\n[prefab]\n";
    for (int i = 0; i < kObjectsPerSegment; ++i) {
        writeObject(out, segment, i);
    }
    return out;
}

std::string sceneText() {
    std::string out = "[scene]\nfogColor = rgba(0.62, 0.8, 0.93, 1)\nfogStart = 20\nfogEnd = 90\n";
    out += "\n[object camera]\nposition = (0, 6, -8)\nrotation = (20, 0, 0)\n[component Camera]\nfieldOfView = 60\n";
    out += "\n[object light]\nrotation = (50, -30, 0)\n[component Light]\nintensity = 1.2\n";
    // Names segment0 to segment39, so kSegments must stay at 40 or more for these references to
    // have a prefab behind them.
    for (int i = 0; i < 40; ++i) {
        out += "\n[object start" + std::to_string(i) + "]\nposition = (0, 0, " + std::to_string(i * 8) + ")\n";
        out += "[behaviour PieceMotion]\nnext = prefab:" + segmentName(i) + "\nfollow = @camera\n";
    }
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is flushed before the
    // loader opens it. Binary mode keeps its size equal to the text size that add counts.
    std::ofstream(path, std::ios::binary) << text;
}

// The generated assets folder, written once for the whole run and removed at its end.
struct GeneratedAssets {
    // The process id keeps benchmark processes running at the same time out of each other's
    // folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orbitra-bench-assets-" + std::to_string(getpid()));
    std::size_t bytes = 0;

    GeneratedAssets() {
        // Clears what an earlier process with the same id may have left, since stray files would
        // add to the load.
        std::filesystem::remove_all(root);
        for (int i = 0; i < kSegments; ++i) {
            add("prefabs/segments/" + segmentName(i) + ".prefab", segmentText(i));
        }
        for (const char* material : kMaterials) {
            add(std::string("materials/") + material + ".material",
                "[material]\ncolor = rgba(0.8, 0.7, 0.2, 1)\nlook = \"lit\"\n");
        }
        add("clips/spin.clip",
            "[clip]\nduration = 1\nloop = true\n[track]\nrotation = [0: (0, 0, 0), 1: (0, 360, 0)]\n");
        add("scenes/main.scene", sceneText());
    }
    ~GeneratedAssets() { std::filesystem::remove_all(root); }

    void add(const std::string& relative, const std::string& text) {
        writeFile(root / relative, text);
        bytes += text.size();
    }
};

void BM_LoadAssetsOf200Segments(benchmark::State& state) {
    // Static because the benchmark library may enter this function several times: the files are
    // written once, outside the timed loop, and removed at normal exit.
    static const GeneratedAssets assets;
    ClassRegistry classes;
    classes.add<PieceMotion>();
    std::size_t objects = 0;
    for (auto _ : state) {
        // The library is local to the loop body, so the measured time includes destroying it as
        // well as loading it.
        const AssetLibrary library = loadAssets(assets.root, classes);
        objects = library.prefab(segmentName(0))->objects.size();
        benchmark::DoNotOptimize(&library);
    }
    state.counters["prefabs"] = kSegments;
    state.counters["objectsPerPrefab"] = static_cast<double>(objects);
    state.counters["megabytes"] = static_cast<double>(assets.bytes) / 1e6;
}
// Nine repetitions are run, and the report gives their aggregates, such as mean and median, in
// place of the single runs.
BENCHMARK(BM_LoadAssetsOf200Segments)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orbitra::bench
