/*
 * Converts script text into a Value, with the field's type, not the look of the text, deciding how
 * it is read. parseValueText switches on the kind and hands numbers, comma lists and object
 * references to the smaller parsers. Objects are looked up in the World, prefabs and clips in the
 * AssetLibrary. Text that does not fit ends in a CommandError that quotes it, so a caller gets
 * either a complete value or an exception.
 */
#include "automation/ValueText.h"

#include <array>
#include <charconv>
#include <string>

#include "automation/CommandError.h"
#include "data/AssetLibrary.h"
#include "data/NumberText.h"
#include "orbitra/ValueCodec.h"
#include "scene/World.h"

namespace orbitra {

namespace {

// Being noreturn lets parseObject and parseValueText end a path here without returning a value.
[[noreturn]] void mismatch(std::string_view text, const FieldType& type) {
    throw CommandError("'" + std::string(text) + "' is not " + describe(type));
}

bool parseFloat(std::string_view text, float& out) { return parseNumber(text, out) == NumberStatus::Ok; }

// Cuts the text at N - 1 commas. For "1,2" and N = 2, the first pass finds the comma at 1 and
// reads "1", then start becomes 2 and the second pass reads "2" up to the end. On false, the array
// may already be partly filled.
template <std::size_t N>
bool parseFloats(std::string_view text, std::array<float, N>& out) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // The last number runs to the end of the text, so a surplus comma stays inside it: "1,2,3"
        // read as two floats leaves "2,3" for parseFloat to judge.
        const std::size_t comma = i + 1 < N ? text.find(',', start) : text.size();
        if (comma == std::string_view::npos || !parseFloat(text.substr(start, comma - start), out[i])) {
            return false;
        }
        start = comma + 1;
    }
    return start == text.size() + 1;
}

Value parseObject(std::string_view text, const FieldType& type, const World& world) {
    if (text == "null") {
        return Value();
    }
    const GameObject* object = nullptr;
    if (text.size() > 1 && text.front() == '#') {
        uint32_t id = 0;
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), id);
        // Requiring the parse to reach the end refuses "#12x", which from_chars alone would accept
        // as 12.
        if (error != std::errc() || end != text.data() + text.size()) {
            mismatch(text, type);
        }
        object = world.findById(id);
    } else if (text.size() > 1 && text.front() == '@') {
        object = world.findByName(text.substr(1));
    } else {
        mismatch(text, type);
    }
    // The text was well formed but matched nothing, which gets a different message from text of
    // the wrong form.
    if (object == nullptr) {
        throw CommandError("no live object " + std::string(text));
    }
    return Value(object->handle());
}

}  // namespace

int32_t parseIntText(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading blank or plus sign and reports overflow, so " 5", "+5" and
    // "2147483648" all throw, while "-5" is read.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw CommandError("'" + std::string(text) + "' is not an integer");
    }
    return value;
}

float parseNumberText(std::string_view text) {
    float value = 0.0f;
    if (!parseFloat(text, value)) {
        throw CommandError("'" + std::string(text) + "' is not a number");
    }
    return value;
}

Value parseValueText(std::string_view text, const FieldType& type, const World& world, const AssetLibrary& assets) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (text == "true" || text == "false") {
                return Value(text == "true");
            }
            break;
        case ValueKind::Int: return Value(parseIntText(text));
        case ValueKind::Float: return Value(parseNumberText(text));
        case ValueKind::String: return Value(std::string(text));
        case ValueKind::Vec2: {
            std::array<float, 2> v{};
            if (parseFloats(text, v)) {
                return Value(Vec2{v[0], v[1]});
            }
            break;
        }
        case ValueKind::Vec3:
        // A rotation is handed back as a Vec3 with the three numbers as typed, so the code that
        // stores it must accept Euler angles for a Quat field.
        case ValueKind::Quat: {
            std::array<float, 3> v{};
            if (parseFloats(text, v)) {
                return Value(Vec3{v[0], v[1], v[2]});
            }
            break;
        }
        case ValueKind::Rgba: {
            std::array<float, 4> v{};
            if (parseFloats(text, v)) {
                return Value(Rgba{v[0], v[1], v[2], v[3]});
            }
            break;
        }
        case ValueKind::Object:
        // A component field also receives the handle of its object, not a ComponentValue.
        case ValueKind::Component: return parseObject(text, type, world);
        case ValueKind::Prefab:
            if (text == "null") {
                return Value(PrefabRef{});
            }
            if (const PrefabDesc* prefab = assets.prefab(text)) {
                return Value(PrefabRef{prefab});
            }
            throw CommandError("no prefab '" + std::string(text) + "'");
        case ValueKind::Clip:
            if (ClipRef clip = assets.clip(text)) {
                return Value(std::move(clip));
            }
            throw CommandError("no clip '" + std::string(text) + "'");
        case ValueKind::Material:
        case ValueKind::Array:
            throw CommandError("a script cannot set " + describe(type) + "; set one element: PATH[i]");
    }
    // Bool and vector cases that break out of the switch end here; the others return or throw on
    // their own.
    mismatch(text, type);
}

}  // namespace orbitra
