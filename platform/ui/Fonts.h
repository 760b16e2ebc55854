#pragma once

#include <filesystem>
#include <memory>

#include "ui/FontAtlas.h"

namespace orbitra {

// The game's two typefaces, DejaVu Sans and DejaVu Sans Bold, read from the fonts folder.
// Throws EngineError naming a font file that cannot be read.
struct Fonts {
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

    std::unique_ptr<FontAtlas> regular;
    std::unique_ptr<FontAtlas> bold;

    static Fonts load(const std::filesystem::path& fontDir) {
        return {std::make_unique<FontAtlas>(fontDir / kRegularFile), std::make_unique<FontAtlas>(fontDir / kBoldFile)};
    }
};

}  // namespace orbitra
