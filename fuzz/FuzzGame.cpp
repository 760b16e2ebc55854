// The fuzz targets' shared setup: the game's data loaded once.

#include "FuzzGame.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "GameClasses.h"
#include "automation/ScriptLine.h"
#include "data/TextFile.h"

namespace orbitra::fuzz {

const ClassRegistry& gameClasses() {
    // Built on the first call and kept until the process ends, so each caller gets a reference to
    // the same registry.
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
            // Ends the process with a signal instead of an exception, so a target's catch block
            // cannot take broken game data for an answer to bad input.
            std::abort();  // the game's own data must load
        }
        return std::move(*loaded);
    }();
    return data;
}

// Adds up the whole script's frames, a second counting as 60: "seconds 5" then "frames 301" gives
// 601, over the bound of 600, so the result is true.
bool runsLong(const std::string& script) {
    constexpr double kMostFrames = 600;
    std::istringstream lines(script);
    double frames = 0;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> words;
        try {
            words = splitScriptLine(line);
        } catch (const std::exception&) {
            continue;  // the runner reports it
        }
        if (words.size() == 2 && (words[0] == "frames" || words[0] == "seconds")) {
            char* end = nullptr;
            const double count = std::strtod(words[1].c_str(), &end);
            // Negative counts, NaN and words that are not numbers add nothing; "inf" makes the sum
            // infinite and so too long.
            frames += count > 0 ? count * (words[0] == "seconds" ? 60 : 1) : 0;
        }
    }
    return !(frames <= kMostFrames);
}

std::string fileText(const uint8_t* data, std::size_t size, const std::string& label) {
    return checkedText(std::string(reinterpret_cast<const char*>(data), size), label);
}

}  // namespace orbitra::fuzz
