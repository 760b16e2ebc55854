/*
 * Writes engine events as a trace, one JSON object a line. Each event method calls begin for the
 * fields shared by all events, adds its own, and passes the writer to end, which closes the object
 * and prints it. The writer is local to each call, so events share only the engine and the output
 * stream.
 */
#include "automation/TraceWriter.h"

#include <ostream>

#include "engine/Engine.h"

namespace orbitra {

// The returned object is still open: callers add their fields and must then call end, or nothing
// is written. Frame and time are read here, so they tell when the event was reported.
JsonWriter TraceWriter::begin(std::string_view event) const {
    JsonWriter json;
    json.beginObject();
    json.key("frame").number(static_cast<int64_t>(engine_->frame()));
    json.key("time").number(engine_->time());
    json.key("event").string(event);
    return json;
}

// The newline does not flush the stream; that is left to whoever owns it.
void TraceWriter::end(JsonWriter& json) const {
    json.endObject();
    *out_ << json.text() << '\n';
}

void TraceWriter::sceneLoaded(std::string_view name) {
    JsonWriter json = begin("scene_loaded");
    json.key("name").string(name);
    end(json);
}

void TraceWriter::soundPlayed(std::string_view clip, float volume) {
    JsonWriter json = begin("sound");
    json.key("clip").string(clip).key("volume").number(volume);
    end(json);
}

void TraceWriter::volumeChanged(float volume) {
    JsonWriter json = begin("volume");
    json.key("value").number(volume);
    end(json);
}

// The object is recorded by its id, not its name.
void TraceWriter::clipPlayed(const GameObject& object, std::string_view clip) {
    JsonWriter json = begin("clip");
    json.key("object").number(static_cast<int64_t>(object.id())).key("clip").string(clip);
    end(json);
}

// The first "key" is a field name and its value is the setting's own key: writing 5 to coins adds
// "key":"coins","value":5.
void TraceWriter::settingWritten(std::string_view key, int32_t value) {
    JsonWriter json = begin("store");
    json.key("key").string(key).key("value").number(static_cast<int64_t>(value));
    end(json);
}

void TraceWriter::reachabilityChanged(Reachability reachability) {
    JsonWriter json = begin("net");
    json.key("value").string(reachabilityName(reachability));
    end(json);
}

// Failed attempts are traced too, with opened set to false.
void TraceWriter::urlOpened(std::string_view url, bool opened) {
    JsonWriter json = begin("open_url");
    json.key("url").string(url).key("opened").boolean(opened);
    end(json);
}

// This event has no fields beyond the shared ones.
void TraceWriter::quitRequested() {
    JsonWriter json = begin("quit");
    end(json);
}

void TraceWriter::screenshotTaken(std::string_view path, bool ok) {
    JsonWriter json = begin("screenshot");
    json.key("path").string(path).key("ok").boolean(ok);
    end(json);
}

// The arguments are written as one JSON string, so a reader of the trace has to take them apart
// itself.
void TraceWriter::androidCalled(std::string_view op, std::string_view target, std::string_view name,
                                std::string_view args) {
    JsonWriter json = begin("android");
    json.key("op").string(op).key("target").string(target).key("name").string(name).key("args").string(args);
    end(json);
}

void TraceWriter::adCalled(std::string_view service, std::string_view op, std::string_view args) {
    JsonWriter json = begin("ad");
    json.key("service").string(service).key("op").string(op).key("args").string(args);
    end(json);
}

void TraceWriter::gameUserChanged(std::string_view userName, bool signedIn) {
    JsonWriter json = begin("game_user");
    json.key("name").string(userName).key("signedIn").boolean(signedIn);
    end(json);
}

}  // namespace orbitra
