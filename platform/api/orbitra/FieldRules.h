#pragma once

// A field's rules and a class's component requirements, declared with the field in the class
// builder (.atLeast(0), .range(0, 1), .sprite(), .needs<Image>(), requireComponent<MeshRenderer>())
// and checked by the engine for the loader and the runner alike, each message worded once.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/Value.h"

namespace orbitra {

class Component;

// The range a number, or each coordinate of a vector or point, or each item of a list, must lie in
// (ends included): what data keys and registered fields keep to.
struct NumberRange {
    float min = 0.0f;
    float max = std::numeric_limits<float>::max();

    static constexpr NumberRange notNegative() { return {}; }
    static constexpr NumberRange any() {
        return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    }

    bool holds(const Value& value) const;
    // What a message says of a value of `name` outside the range: "'size' must not be negative",
    // "'count' must be at least 1", "'fill' must be within 0..1". Data keys and fields alike.
    std::string refusal(std::string_view name) const;
};

// The names a text field takes: any text, a mesh made in code, or a sprite of the library (or
// none: an empty name).
enum class NameRule : uint8_t { Any, Mesh, Sprite };

// What a field's value must be beyond its type.
struct FieldRules {
    NumberRange range = NumberRange::any();  // every number of the value (each coordinate, each item)
    NameRule names = NameRule::Any;
    // The components every object the field names must carry (a component field's own class first).
    std::vector<const char*> needs;
    // A rule that reads the field's component too, and how a message states it ("must be more
    // than nearClip").
    std::function<bool(const Component&, const Value&)> test;
    std::string testRule;
};

// A component a behaviour needs on its own object: always, or while its flag `whileTrue` is true.
struct ComponentRequirement {
    const char* component;
    std::string whileTrue;
};

}  // namespace orbitra
