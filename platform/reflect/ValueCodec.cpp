/*
 * Puts a field's type into words for error messages, such as "an integer", "a list of numbers" or
 * "a list of Image components".
 */
#include "orbitra/ValueCodec.h"

namespace orbitra {

namespace {

const char* noun(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return "boolean";
        case ValueKind::Int: return "integer";
        case ValueKind::Float: return "number";
        case ValueKind::String: return "text";
        case ValueKind::Vec2: return "point";
        case ValueKind::Vec3: return "vector";
        case ValueKind::Quat: return "rotation";
        case ValueKind::Rgba: return "colour";
        case ValueKind::Object: return "object";
        case ValueKind::Component: return "component";
        case ValueKind::Prefab: return "prefab";
        case ValueKind::Material: return "material";
        case ValueKind::Clip: return "clip";
        case ValueKind::Array: return "list";
    }
    // Reached only by a value outside the listed kinds. With no default case, compilers can warn
    // when a new kind lacks its noun.
    return "value";
}

}  // namespace

std::string describe(const FieldType& type) {
    if (type.kind == ValueKind::Array) {
        if (type.element == ValueKind::Component && type.componentType != nullptr) {
            return std::string("a list of ") + type.componentType + " components";
        }
        return std::string("a list of ") + noun(type.element) + "s";
    }
    // A reference to a known component class is described by the bare class name, without an
    // article.
    if (type.kind == ValueKind::Component && type.componentType != nullptr) {
        return type.componentType;
    }
    const std::string word = noun(type.kind);
    // Among the nouns above only "integer" and "object" start with a vowel, so these two letters
    // are enough to choose "an".
    return (word.front() == 'i' || word.front() == 'o' ? "an " : "a ") + word;
}

}  // namespace orbitra
