#include "data/NumberRange.h"

#include "math/Vec2.h"
#include "math/Vec3.h"
#include "data/NumberText.h"

namespace orbitra {

namespace {

struct FieldRange {
    std::string_view className;
    std::string_view field;
    NumberRange range;
};

constexpr NumberRange kUnit{0.0f, 1.0f};

// Sizes cannot be negative; fractions and UI anchor points stay within 0..1.
constexpr FieldRange kFieldRanges[] = {
    {"BoxCollider", "size", NumberRange::notNegative()},
    {"SphereCollider", "radius", NumberRange::notNegative()},
    {"BlurEffect", "radius", NumberRange::notNegative()},
    {"Light", "intensity", NumberRange::notNegative()},
    {"SoundPlayer", "volume", NumberRange::notNegative()},
    {"TextLabel", "fontSize", NumberRange::notNegative()},
    {"WorldText", "size", NumberRange::notNegative()},
    {"UiElement", "size", NumberRange::notNegative()},
    {"UiElement", "anchor", kUnit},
    {"UiElement", "pivot", kUnit},
    {"Image", "fill", kUnit},
    {"Camera", "fieldOfView", {1.0f, 179.0f}},
};

}  // namespace

bool NumberRange::holds(const Value& value) const {
    const auto in = [this](float number) { return number >= min && number <= max; };
    if (const auto* f = value.as<float>()) {
        return in(*f);
    }
    if (const auto* i = value.as<int32_t>()) {
        return in(static_cast<float>(*i));
    }
    if (const auto* v = value.as<Vec3>()) {
        return in(v->x) && in(v->y) && in(v->z);
    }
    if (const auto* p = value.as<Vec2>()) {
        return in(p->x) && in(p->y);
    }
    return true;
}

std::string NumberRange::rule() const {
    if (min == 0.0f && max == std::numeric_limits<float>::max()) {
        return "must not be negative";
    }
    return "must be within " + numberText(min) + ".." + numberText(max);
}

const NumberRange* NumberRange::ofField(std::string_view className, std::string_view field) {
    for (const FieldRange& entry : kFieldRanges) {
        if (entry.className == className && entry.field == field) {
            return &entry.range;
        }
    }
    return nullptr;
}

}  // namespace orbitra
