/*
 * Loads the game's classes, assets and build configuration on the first request and returns that
 * same object from then on.
 */
#include "support/GameAssets.h"

#include "GameClasses.h"
#include "config/BuildConfigLoader.h"
#include "data/AssetLoader.h"
#include "setup/GameConfigKeys.h"

namespace orbitra::test {

namespace {

GameAssets load() {
    GameAssets game;
    // Must come first, since loadAssets reads against the filled registry.
    game::registerGameClasses(game.classes);
    game.assets = loadAssets(ORBITRA_ASSETS_DIR, game.classes);
    game.config = loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys());
    return game;
}

}  // namespace

const GameAssets& gameAssets() {
    static const GameAssets game = load();
    return game;
}

}  // namespace orbitra::test
