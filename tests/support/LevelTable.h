#pragma once

// The game's level table as its scene lays it: the segment templates of frameManager.frames and
// the hints of gameManager.hints, read from a freshly loaded SampleScene.

#include <string>
#include <vector>

#include "data/PrefabDesc.h"

namespace orbitra::test {

struct LevelTable {
    std::vector<const PrefabDesc*> frames;
    std::vector<std::string> hints;

    // The segments of level `level` (counting from 0).
    std::vector<const PrefabDesc*> level(std::size_t level) const;
    // The templates an endless run draws from: entries 2 to the one before the last.
    std::vector<const PrefabDesc*> endlessPool() const;
};

const LevelTable& levelTable();

}  // namespace orbitra::test
