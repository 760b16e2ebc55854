#pragma once

// The values fields are read and written as: booleans, numbers, texts, vectors, colours, references
// and lists of them.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "math/Quat.h"
#include "math/Rgba.h"
#include "math/Vec2.h"
#include "math/Vec3.h"
#include "orbitra/ObjectHandle.h"
#include "orbitra/Render.h"

namespace orbitra {

class Component;
struct AnimationClip;
struct PrefabDesc;

using ClipRef = std::shared_ptr<const AnimationClip>;

// A reference to a prefab description (segment templates, bursts, the body left behind).
struct PrefabRef {
    const PrefabDesc* prefab = nullptr;
    bool operator==(const PrefabRef&) const = default;
};

// An object of the same description by its index; turned into a handle when a copy is built.
struct LocalRef {
    int32_t object = -1;
    bool operator==(const LocalRef&) const = default;
};

// A live component with the handle that guards it.
struct ComponentValue {
    ObjectHandle object;
    Component* component = nullptr;
    bool operator==(const ComponentValue& o) const { return component == o.component && object == o.object; }
};

// A field value as data: what descriptions assign, what the registry reads and writes by name.
struct Value {
    using Array = std::vector<Value>;
    using Storage = std::variant<std::monostate, bool, int32_t, float, std::string, Vec2, Vec3, Quat, Rgba,
                                 ObjectHandle, ComponentValue, PrefabRef, MaterialRef, ClipRef, LocalRef, Array>;
    Storage data;

    Value() = default;
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value>) Value(T v) : data(std::move(v)) {}
    Value(const char* text) : data(std::string(text)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(data); }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data);
    }
    bool operator==(const Value&) const = default;
};

}  // namespace orbitra
