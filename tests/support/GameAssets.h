#pragma once

// The game's own classes, data and build configuration, loaded and checked once for the whole test
// process, for tests that run the real game without a harness of their own.

#include "data/AssetLibrary.h"
#include "orbitra/BuildConfig.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra::test {

struct GameAssets {
    ClassRegistry classes;
    AssetLibrary assets;
    BuildConfig config;
};

// Loaded on first use; the game's data is read-only to every test.
const GameAssets& gameAssets();

}  // namespace orbitra::test
