#pragma once

// Side effects in the order they happened, one line each: "sound tap 0.5", "volume 0",
// "store sound 1", "scene SampleScene", "clip body0 PlayerLtoR", "ad preload show".

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace orbitra::test {

class EventRecorder : public EngineListener {
public:
    std::vector<std::string> log;

    void sceneLoaded(std::string_view name) override { add("scene " + std::string(name)); }
    void soundPlayed(std::string_view clip, float volume) override {
        add("sound " + std::string(clip) + " " + number(volume));
    }
    void volumeChanged(float volume) override { add("volume " + number(volume)); }
    void clipPlayed(const GameObject& object, std::string_view clip) override {
        add("clip " + object.name() + " " + std::string(clip));
    }
    void settingWritten(std::string_view key, int32_t value) override {
        add("store " + std::string(key) + " " + std::to_string(value));
    }
    void warning(std::string_view message) override { add("warning " + std::string(message)); }
    void adCalled(std::string_view network, std::string_view op, std::string_view /*args*/) override {
        add("ad " + std::string(network) + " " + std::string(op));
    }

    // The lines starting with the prefix, in order.
    std::vector<std::string> starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log) {
            if (line.starts_with(prefix)) {
                found.push_back(line);
            }
        }
        return found;
    }
    long count(std::string_view line) const { return std::count(log.begin(), log.end(), std::string(line)); }
    // Position of the first line equal to `line`, or -1.
    long indexOf(std::string_view line) const {
        const auto it = std::find(log.begin(), log.end(), std::string(line));
        return it == log.end() ? -1 : static_cast<long>(it - log.begin());
    }

private:
    static std::string number(float value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    void add(std::string line) { log.push_back(std::move(line)); }
};

}  // namespace orbitra::test
