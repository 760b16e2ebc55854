// The fuzz targets' shared setup: the game's data loaded once.

#include "FuzzGame.h"

#include <cstdlib>
#include <iostream>

#include "GameClasses.h"
#include "data/TextFile.h"

namespace orbitra::fuzz {

const ClassRegistry& gameClasses() {
    static const ClassRegistry classes = [] {
        ClassRegistry registry;
        game::registerGameClasses(registry);
        return registry;
    }();
    return classes;
}

const GameData& gameData() {
    static const GameData data = [] {
        std::optional<GameData> loaded = loadGameData(ORBITRA_ASSETS_DIR, gameClasses(), std::cerr);
        if (!loaded) {
            std::abort();  // the game's own data must load
        }
        return std::move(*loaded);
    }();
    return data;
}

std::string fileText(const uint8_t* data, std::size_t size, const std::string& label) {
    return checkedText(std::string(reinterpret_cast<const char*>(data), size), label);
}

}  // namespace orbitra::fuzz
