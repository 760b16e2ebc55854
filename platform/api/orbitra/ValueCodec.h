#pragma once

// How each C++ field type turns into a Value and back, so the class builder can register any field.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "orbitra/ClassInfo.h"
#include "orbitra/GameObject.h"
#include "orbitra/Value.h"

namespace orbitra {

// Converts between a field's C++ type and a Value. decode() returns false when the value does
// not fit; numbers widen (an integer fits a float field) and Euler angles fit a rotation.
template <class T>
struct ValueCodec;

template <class T, ValueKind K>
struct PlainCodec {
    static constexpr FieldType type() { return {K}; }
    static Value encode(const T& v) { return Value(v); }
    static bool decode(const Value& v, T& out) {
        if (const T* p = v.as<T>()) {
            out = *p;
            return true;
        }
        return false;
    }
};

template <>
struct ValueCodec<bool> : PlainCodec<bool, ValueKind::Bool> {};
template <>
struct ValueCodec<int32_t> : PlainCodec<int32_t, ValueKind::Int> {};
template <>
struct ValueCodec<std::string> : PlainCodec<std::string, ValueKind::String> {};
template <>
struct ValueCodec<Vec2> : PlainCodec<Vec2, ValueKind::Vec2> {};
template <>
struct ValueCodec<Vec3> : PlainCodec<Vec3, ValueKind::Vec3> {};
template <>
struct ValueCodec<Rgba> : PlainCodec<Rgba, ValueKind::Rgba> {};
template <>
struct ValueCodec<PrefabRef> : PlainCodec<PrefabRef, ValueKind::Prefab> {};
template <>
struct ValueCodec<MaterialRef> : PlainCodec<MaterialRef, ValueKind::Material> {};
template <>
struct ValueCodec<ClipRef> : PlainCodec<ClipRef, ValueKind::Clip> {};

template <>
struct ValueCodec<float> : PlainCodec<float, ValueKind::Float> {
    static bool decode(const Value& v, float& out) {
        if (const int32_t* i = v.as<int32_t>()) {
            out = static_cast<float>(*i);
            return true;
        }
        return PlainCodec::decode(v, out);
    }
};

template <>
struct ValueCodec<Quat> : PlainCodec<Quat, ValueKind::Quat> {
    static bool decode(const Value& v, Quat& out) {
        if (const Vec3* euler = v.as<Vec3>()) {
            out = Quat::fromEuler(*euler);
            return true;
        }
        return PlainCodec::decode(v, out);
    }
};

template <>
struct ValueCodec<ObjectHandle> {
    static constexpr FieldType type() { return {ValueKind::Object}; }
    static Value encode(const ObjectHandle& h) { return h ? Value(h) : Value(); }
    static bool decode(const Value& v, ObjectHandle& out) {
        if (v.isNone()) {
            out = {};
            return true;
        }
        if (const ObjectHandle* h = v.as<ObjectHandle>()) {
            out = *h;
            return true;
        }
        return false;
    }
};

// A component field takes a component of its type, or an object whose first such component it then holds.
template <class T>
struct ValueCodec<Ref<T>> {
    static constexpr FieldType type() { return {ValueKind::Component, ValueKind::Component, T::kTypeName}; }
    static Value encode(const Ref<T>& r) {
        T* component = r.get();
        return component ? Value(ComponentValue{component->gameObject().handle(), component}) : Value();
    }
    static bool decode(const Value& v, Ref<T>& out) {
        if (v.isNone()) {
            out = nullptr;
            return true;
        }
        if (const ObjectHandle* h = v.as<ObjectHandle>()) {
            GameObject* object = h->get();
            T* component = object ? object->getComponent<T>() : nullptr;
            out = Ref<T>(component);
            return component != nullptr || object == nullptr;
        }
        if (const ComponentValue* c = v.as<ComponentValue>()) {
            T* component = c->object ? dynamic_cast<T*>(c->component) : nullptr;
            out = Ref<T>(component);
            return component != nullptr || !c->object;
        }
        return false;
    }
};

// A value that may be absent reads as none (null) when it is.
template <class T>
struct ValueCodec<std::optional<T>> {
    static constexpr FieldType type() { return ValueCodec<T>::type(); }
    static Value encode(const std::optional<T>& v) { return v ? ValueCodec<T>::encode(*v) : Value(); }
    static bool decode(const Value& v, std::optional<T>& out) {
        if (v.isNone()) {
            out.reset();
            return true;
        }
        T decoded{};
        if (!ValueCodec<T>::decode(v, decoded)) {
            return false;
        }
        out = std::move(decoded);
        return true;
    }
};

template <class T>
struct ValueCodec<std::vector<T>> {
    static constexpr FieldType type() {
        const FieldType element = ValueCodec<T>::type();
        return {ValueKind::Array, element.kind, element.componentType};
    }
    static Value encode(const std::vector<T>& list) {
        Value::Array values;
        values.reserve(list.size());
        for (const T& item : list) {
            values.push_back(ValueCodec<T>::encode(item));
        }
        return Value(std::move(values));
    }
    static bool decode(const Value& v, std::vector<T>& out) {
        const Value::Array* values = v.as<Value::Array>();
        if (values == nullptr) {
            return false;
        }
        std::vector<T> decoded(values->size());
        for (std::size_t i = 0; i < values->size(); ++i) {
            if (!ValueCodec<T>::decode((*values)[i], decoded[i])) {
                return false;
            }
        }
        out = std::move(decoded);
        return true;
    }
};

// How a field type reads in a message: "an integer", "a list of numbers", "BoxCollider".
std::string describe(const FieldType& type);

}  // namespace orbitra
