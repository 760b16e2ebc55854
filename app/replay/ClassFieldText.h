#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orbitra/ClassInfo.h"
#include "orbitra/Value.h"

namespace orbitra::replay {

// A class-level field's value as a replay writes it: true/false, an integer, a number in its
// shortest exact text, or numbers joined by commas (a point, a vector, a colour). Only fields of
// those kinds are kept: references outlive no scene load.
class ClassFieldText {
public:
    static bool kept(ValueKind kind);
    // Nothing for a value of another kind.
    static std::optional<std::string> write(const Value& value);
    // Nothing when the text is not a value of that kind.
    static std::optional<Value> read(std::string_view text, ValueKind kind);
};

}  // namespace orbitra::replay
