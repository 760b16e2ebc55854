/*
 * Builds JSON text by appending to one string. needComma_ carries the state between calls: a
 * finished value sets it, an opening bracket or a key clears it, and separate() reads it before
 * the next value. Nesting is not tracked, so callers must pair their begin and end calls and write
 * a key before each member's value.
 */
#include "automation/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "core/Utf8Reader.h"
#include "data/NumberText.h"

namespace orbitra {

namespace {

template <class T>
std::string shortest(T value) {
    // JSON has no form for NaN or the infinities, so they become null.
    return std::isfinite(value) ? numberText(value) : "null";
}

}  // namespace

void JsonWriter::separate() {
    if (needComma_) {
        out_ += ',';
    }
}

void JsonWriter::raw(std::string_view text) {
    separate();
    out_ += text;
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // No separate() here: after {"a":1 the flag is set, and a comma before the bracket would break
    // the JSON.
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    string(name);
    out_ += ':';
    // string() has just set the flag; cleared again, the value follows the colon without a comma.
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    separate();
    out_ += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80U) {
            // JSON is UTF-8: a well-formed sequence is kept, each byte of a broken one reads as U+FFFD.
            const std::size_t length = decodeUtf8(text, at).length;
            out_ += length == 0 ? std::string_view("\\ufffd") : text.substr(at, length);
            // The loop adds the last step itself: a 3-byte sequence moves on by 2 here, a broken
            // byte by 0.
            at += length == 0 ? 0 : length - 1;
            continue;
        }
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::number(int64_t value) {
    raw(std::to_string(value));
    return *this;
}

JsonWriter& JsonWriter::number(float value) {
    raw(shortest(value));
    return *this;
}

JsonWriter& JsonWriter::number(double value) {
    raw(shortest(value));
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    raw(value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    raw("null");
    return *this;
}

}  // namespace orbitra
