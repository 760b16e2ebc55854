/*
 * Receives engine side effects through the EngineListener callbacks and ties them to one output
 * stream. The two private helpers bracket an event line: begin hands back a JsonWriter by value,
 * and end takes that same writer by reference once the event's own fields are in it.
 */
#pragma once

#include <iosfwd>
#include <string_view>

#include "automation/JsonWriter.h"
#include "engine/EngineListener.h"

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
    void reachabilityChanged(Reachability reachability) override;
    void urlOpened(std::string_view url, bool opened) override;
    void quitRequested() override;
    void screenshotTaken(std::string_view path, bool ok) override;
    void androidCalled(std::string_view op, std::string_view target, std::string_view name,
                       std::string_view args) override;
    void adCalled(std::string_view service, std::string_view op, std::string_view args) override;
    void gameUserChanged(std::string_view userName, bool signedIn) override;

private:
    JsonWriter begin(std::string_view event) const;
    void end(JsonWriter& json) const;

    // Both pointers are taken from constructor references and are not owned, so the engine and the
    // stream must outlive this writer.
    const Engine* engine_;
    std::ostream* out_;
};

}  // namespace orbitra
