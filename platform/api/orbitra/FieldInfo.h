#pragma once

#include <functional>
#include <string>

#include "orbitra/Value.h"
#include "orbitra/FieldRules.h"

namespace orbitra {

class Behaviour;
class Component;

// What a field holds, as the loader and the automation runner need to know it.
enum class ValueKind { Bool, Int, Float, String, Vec2, Vec3, Quat, Rgba, Object, Component, Prefab, Material, Clip, Array };

struct FieldType {
    ValueKind kind = ValueKind::Int;
    ValueKind element = ValueKind::Int;  // for arrays
    const char* componentType = nullptr;  // for component references (and arrays of them)
};

// One registered field of a class. Class-level fields ignore the instance argument.
struct FieldInfo {
    std::string name;
    FieldType type;
    bool classLevel = false;
    std::function<Value(const Component*)> get;
    // Throws EngineError when the value is not of the field's type. Empty for a read-only property.
    // The loader and the runner write through setChecked, which keeps to the rules as well.
    std::function<void(Component*, const Value&)> set;
    FieldRules rules;
};

// One operation callable by name: delayed calls, button bindings, the runner's `call`.
struct OperationInfo {
    std::string name;
    std::function<void(Behaviour&)> call;
};

}  // namespace orbitra
