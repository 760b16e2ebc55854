/*
 * Tests a parsed value against a float range and words the message for one that falls outside it.
 */
#include "data/MessageText.h"
#include "data/NumberText.h"
#include "math/Vec2.h"
#include "math/Vec3.h"
#include "orbitra/ClassInfo.h"

namespace orbitra {

bool NumberRange::holds(const Value& value) const {
    // A NaN fails both comparisons, so even any() refuses it.
    const auto in = [this](float number) { return number >= min && number <= max; };
    if (const auto* f = value.as<float>()) {
        return in(*f);
    }
    if (const auto* i = value.as<int32_t>()) {
        // Beyond 2^24 the cast can round: 16777217 is compared as 16777216.
        return in(static_cast<float>(*i));
    }
    if (const auto* v = value.as<Vec3>()) {
        return in(v->x) && in(v->y) && in(v->z);
    }
    if (const auto* p = value.as<Vec2>()) {
        return in(p->x) && in(p->y);
    }
    if (const auto* items = value.as<Value::Array>()) {
        for (const Value& item : *items) {
            if (!holds(item)) {
                return false;
            }
        }
    }
    // Reached by kinds not tested above, and by lists with no refused item, empty ones included.
    return true;
}

std::string NumberRange::refusal(std::string_view name) const {
    // The default max stands for no upper bound, so the message then tells only of min.
    if (max != std::numeric_limits<float>::max()) {
        return concat({"'", name, "' must be within ", numberText(min), "..", numberText(max)});
    }
    return min == 0.0f ? concat({"'", name, "' must not be negative"})
                       : concat({"'", name, "' must be at least ", numberText(min)});
}

}  // namespace orbitra
