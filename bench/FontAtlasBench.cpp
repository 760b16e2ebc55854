#include <benchmark/benchmark.h>

#include <filesystem>

#include "ui/FontAtlas.h"
#include "ui/Fonts.h"

namespace orbitra::bench {
namespace {

const std::filesystem::path kRegularFace = std::filesystem::path(ORBITRA_FONT_DIR) / Fonts::kRegularFile;

// What a front end pays before its first frame: the face read, its glyphs measured and packed,
// the kerning read; no glyph drawn.
void BM_FontAtlasOpen(benchmark::State& state) {
    for (auto _ : state) {
        FontAtlas face(kRegularFace);
        benchmark::DoNotOptimize(face.height());
    }
}
BENCHMARK(BM_FontAtlasOpen)->Unit(benchmark::kMillisecond);

// Every glyph's distance field drawn, one after another; the rate is per glyph.
void BM_FontAtlasBakeEveryGlyph(benchmark::State& state) {
    int glyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FontAtlas face(kRegularFace);
        state.ResumeTiming();
        do {
            ++glyphs;
        } while (face.bakeAhead(1));
        benchmark::DoNotOptimize(face.pixels().data());
    }
    state.SetItemsProcessed(glyphs);
}
BENCHMARK(BM_FontAtlasBakeEveryGlyph)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbitra::bench
