#pragma once

// What the class registry knows of a class: its fields with their types and rules, its operations,
// and the components it needs on its object.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/Value.h"

namespace orbitra {

class Component;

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

// The names a text field takes: any text, a mesh made in code, or a sprite or a sound of the
// library (or none: an empty name).
enum class NameRule : uint8_t { Any, Mesh, Sprite, Sound };

// What a field's value must be beyond its type.
struct FieldRules {
    NumberRange range = NumberRange::any();  // every number of the value (each coordinate, each item)
    NameRule names = NameRule::Any;
    // The components every object the field names must carry (a component field's own class first).
    std::vector<const char*> needs;
    // A reference the scene's author must set: a description that leaves it out does not load.
    bool required = false;
    // A rule that reads the field's component too, and how a message states it ("must be more
    // than nearClip").
    std::function<bool(const Component&, const Value&)> test;
    std::string testRule;
};

// A component a behaviour needs on its own object: always, or while its flag `whileTrue` is true.
struct ComponentRequirement {
    const char* component;
    std::string whileTrue;
};

class Behaviour;
class Component;

// What a field holds, as the loader and the automation runner need to know it.
enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Quat,
    Rgba,
    Object,
    Component,
    Prefab,
    Material,
    Clip,
    Array
};

struct FieldType {
    ValueKind kind = ValueKind::Int;
    ValueKind element = ValueKind::Int;   // for arrays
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

using ClassId = uint32_t;

class Component;

// The registry's entry for one class, a game behaviour or an engine component: how to make one,
// its fields, (behaviours only) its operations, and the components it needs on its object.
struct ClassInfo {
    std::string name;
    ClassId id = 0;
    bool isBehaviour = false;
    // Whether the class (a behaviour) has a frame step of its own; the frame loop skips the others.
    bool hasFrameStep = true;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<ComponentRequirement> requirements;

    const FieldInfo* findField(std::string_view fieldName) const;
    const OperationInfo* findOperation(std::string_view operationName) const;
};

}  // namespace orbitra
