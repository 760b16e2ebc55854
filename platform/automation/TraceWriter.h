#pragma once

#include <iosfwd>
#include <string_view>

#include "platform/automation/JsonWriter.h"
#include "platform/engine/EngineListener.h"

namespace orbitra {

class Engine;

// `--trace`: prints each engine side effect as it happens, one JSON line each,
// {"frame":F,"time":T,"event":E,...}, in order with the runner's other output.
class TraceWriter : public EngineListener {
public:
    TraceWriter(const Engine& engine, std::ostream& out) : engine_(&engine), out_(&out) {}

    void sceneLoaded(std::string_view name) override;
    void soundPlayed(std::string_view clip, float volume) override;
    void volumeChanged(float volume) override;
    void clipPlayed(const GameObject& object, std::string_view clip) override;
    void settingWritten(std::string_view key, int32_t value) override;

private:
    JsonWriter begin(std::string_view event) const;
    void end(JsonWriter& json) const;

    const Engine* engine_;
    std::ostream* out_;
};

}  // namespace orbitra
