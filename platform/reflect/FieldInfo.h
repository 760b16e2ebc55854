#pragma once

#include <functional>
#include <string>

#include "platform/reflect/Value.h"

namespace orbitra {

class Behaviour;

// What a field holds, as the loader and the automation runner need to know it.
enum class ValueKind { Bool, Int, Float, String, Vec3, Quat, Rgba, Object, Component, Prefab, Material, Array };

struct FieldType {
    ValueKind kind = ValueKind::Int;
    ValueKind element = ValueKind::Int;  // for arrays
    const char* componentType = nullptr;  // for component references (and arrays of them)
};

// One registered field of a behaviour class. Class-level fields ignore the instance argument.
struct FieldInfo {
    std::string name;
    FieldType type;
    bool classLevel = false;
    std::function<Value(const Behaviour*)> get;
    // Throws EngineError when the value does not fit the field.
    std::function<void(Behaviour*, const Value&)> set;
};

// One operation callable by name: delayed calls, button bindings, the runner's `call`.
struct OperationInfo {
    std::string name;
    std::function<void(Behaviour&)> call;
};

}  // namespace orbitra
