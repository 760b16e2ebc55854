#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbitra {

// Writes compact JSON into a string. Commas between members and elements are added by the writer;
// numbers are written in their shortest form that reads back to the same value.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the object being written.
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view text);
    JsonWriter& number(int64_t value);
    JsonWriter& number(float value);
    JsonWriter& number(double value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    const std::string& text() const { return out_; }

private:
    void separate();
    void raw(std::string_view text);

    std::string out_;
    bool needComma_ = false;
};

}  // namespace orbitra
