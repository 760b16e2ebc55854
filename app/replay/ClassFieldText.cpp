/*
 * Turns class-level field values into the text a replay line carries, and back. Writing chooses
 * its form by the type the value holds, while reading is told the kind and accepts a text only
 * when it parses as a whole. Two helpers join and split the comma lists that vectors and colours
 * share. Both directions report a mismatch with an empty optional, so the caller decides how to
 * complain.
 */
#include "replay/ClassFieldText.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "data/NumberText.h"

namespace orbitra::replay {

namespace {

template <std::size_t N>
std::string joined(const std::array<float, N>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            text += ',';
        }
        text += numberText(numbers[i]);
    }
    return text;
}

// Each part but the last ends at the next comma, and the last takes all the text that is left.
// With N = 2, "1,2" gives 1 and 2, "1" fails for want of a comma, and "1,2,3" hands "2,3" to the
// number parser as one number.
template <std::size_t N>
std::optional<std::array<float, N>> split(std::string_view text) {
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = i + 1 < N ? text.find(',') : text.size();
        if (comma == std::string_view::npos || parseNumber(text.substr(0, comma), numbers[i]) != NumberStatus::Ok) {
            return std::nullopt;
        }
        text.remove_prefix(i + 1 < N ? comma + 1 : comma);
    }
    return numbers;
}

}  // namespace

// These are the kinds that write and read handle, so a new kind has to be added in all three
// places.
bool ClassFieldText::kept(ValueKind kind) {
    return kind == ValueKind::Bool || kind == ValueKind::Int || kind == ValueKind::Float || kind == ValueKind::Vec2 ||
           kind == ValueKind::Vec3 || kind == ValueKind::Rgba;
}

std::optional<std::string> ClassFieldText::write(const Value& value) {
    if (const bool* flag = value.as<bool>()) {
        return *flag ? "true" : "false";
    }
    if (const int32_t* integer = value.as<int32_t>()) {
        return std::to_string(*integer);
    }
    if (const float* number = value.as<float>()) {
        return numberText(*number);
    }
    if (const Vec2* v = value.as<Vec2>()) {
        return joined<2>({v->x, v->y});
    }
    if (const Vec3* v = value.as<Vec3>()) {
        return joined<3>({v->x, v->y, v->z});
    }
    if (const Rgba* c = value.as<Rgba>()) {
        return joined<4>({c->r, c->g, c->b, c->a});
    }
    return std::nullopt;
}

std::optional<Value> ClassFieldText::read(std::string_view text, ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            if (text == "true" || text == "false") {
                return Value(text == "true");
            }
            return std::nullopt;
        case ValueKind::Int: {
            int32_t integer = 0;
            // from_chars reports success even when it stops early, so the end pointer is compared
            // too: "12x" parses as 12 with the end at x and is refused.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                return std::nullopt;
            }
            return Value(integer);
        }
        case ValueKind::Float: {
            float number = 0.0f;
            return parseNumber(text, number) == NumberStatus::Ok ? std::optional<Value>(Value(number)) : std::nullopt;
        }
        case ValueKind::Vec2:
            if (const auto v = split<2>(text)) {
                return Value(Vec2{(*v)[0], (*v)[1]});
            }
            return std::nullopt;
        case ValueKind::Vec3:
            if (const auto v = split<3>(text)) {
                return Value(Vec3{(*v)[0], (*v)[1], (*v)[2]});
            }
            return std::nullopt;
        case ValueKind::Rgba:
            if (const auto c = split<4>(text)) {
                return Value(Rgba{(*c)[0], (*c)[1], (*c)[2], (*c)[3]});
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace orbitra::replay
