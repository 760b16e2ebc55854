#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/reflect/Value.h"

namespace orbitra {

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

}  // namespace orbitra
