#include "platform/automation/TraceWriter.h"

#include <ostream>

#include "platform/engine/Engine.h"

namespace orbitra {

JsonWriter TraceWriter::begin(std::string_view event) const {
    JsonWriter json;
    json.beginObject();
    json.key("frame").number(static_cast<int64_t>(engine_->frame()));
    json.key("time").number(engine_->time());
    json.key("event").string(event);
    return json;
}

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

void TraceWriter::clipPlayed(const GameObject& object, std::string_view clip) {
    JsonWriter json = begin("clip");
    json.key("object").number(static_cast<int64_t>(object.id())).key("clip").string(clip);
    end(json);
}

void TraceWriter::settingWritten(std::string_view key, int32_t value) {
    JsonWriter json = begin("store");
    json.key("key").string(key).key("value").number(static_cast<int64_t>(value));
    end(json);
}

}  // namespace orbitra
