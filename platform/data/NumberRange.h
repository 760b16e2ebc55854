#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "orbitra/Value.h"

namespace orbitra {

// The range a number, or each coordinate of a vector or point, must lie in (ends included).
struct NumberRange {
    float min = 0.0f;
    float max = std::numeric_limits<float>::max();

    static constexpr NumberRange notNegative() { return {}; }
    static constexpr NumberRange any() {
        return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    }

    bool holds(const Value& value) const;
    // How a message states the range: "must not be negative", "must be within 0..1".
    std::string rule() const;

    // The range an engine component's field keeps to, or nullptr when any number goes.
    static const NumberRange* ofField(std::string_view className, std::string_view field);
};

}  // namespace orbitra
