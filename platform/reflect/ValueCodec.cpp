#include "platform/reflect/ValueCodec.h"

namespace orbitra {

namespace {

const char* kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return "a boolean";
        case ValueKind::Int: return "an integer";
        case ValueKind::Float: return "a number";
        case ValueKind::String: return "a text";
        case ValueKind::Vec3: return "a vector";
        case ValueKind::Quat: return "a rotation";
        case ValueKind::Rgba: return "a colour";
        case ValueKind::Object: return "an object";
        case ValueKind::Component: return "a component";
        case ValueKind::Prefab: return "a prefab";
        case ValueKind::Material: return "a material";
        case ValueKind::Array: return "a list";
    }
    return "a value";
}

}  // namespace

const char* describe(const FieldType& type) {
    if (type.kind == ValueKind::Component && type.componentType != nullptr) {
        return type.componentType;
    }
    return kindName(type.kind);
}

}  // namespace orbitra
