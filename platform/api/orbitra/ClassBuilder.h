#pragma once

// Fills a class's registry entry from its static reflect(): fields with their rules, operations,
// and the components the class needs.

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "orbitra/ClassInfo.h"
#include "orbitra/EngineError.h"
#include "orbitra/ValueCodec.h"

namespace orbitra {

// The value type of a rule's test, `bool(const Owner&, Value)`.
template <class Test>
struct RuleValue : RuleValue<decltype(&Test::operator())> {};
template <class Lambda, class Owner, class V>
struct RuleValue<bool (Lambda::*)(const Owner&, V) const> {
    using type = std::decay_t<V>;
};

// Fills a class's registry entry. A behaviour names its fields and operations in its static
// `reflect(ClassBuilder<T>&)` member, so private fields register as easily as public ones. A
// field's rules follow the field (`.field("size", &BoxCollider::size).atLeast(0)`); they are
// what the loader and the runner check a value against before it is set.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(&info) {}

    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        add<M>(
            std::move(name), false,
            [member](const Component* c) { return ValueCodec<M>::encode(static_cast<const T*>(c)->*member); },
            [member](Component* c, M value) { static_cast<T*>(c)->*member = std::move(value); });
        return *this;
    }

    // A class-level field: one value for the whole process, untouched by scene loads.
    template <class M>
    ClassBuilder& classField(std::string name, M* variable) {
        add<M>(
            std::move(name), true, [variable](const Component*) { return ValueCodec<M>::encode(*variable); },
            [variable](Component*, M value) { *variable = std::move(value); });
        return *this;
    }

    // A field read and written through functions; without a setter it is read-only.
    template <class Get, class Set>
    ClassBuilder& property(std::string name, Get get, Set set) {
        using M = std::decay_t<decltype(get(std::declval<const T&>()))>;
        add<M>(
            std::move(name), false,
            [get](const Component* c) { return ValueCodec<M>::encode(get(*static_cast<const T*>(c))); },
            [set](Component* c, M value) { set(*static_cast<T*>(c), std::move(value)); });
        return *this;
    }
    template <class Get>
    ClassBuilder& readOnly(std::string name, Get get) {
        using M = std::decay_t<decltype(get(std::declval<const T&>()))>;
        FieldInfo& info = info_->fields.emplace_back();
        info.name = std::move(name);
        info.type = ValueCodec<M>::type();
        info.get = [get](const Component* c) { return ValueCodec<M>::encode(get(*static_cast<const T*>(c))); };
        return *this;
    }

    // Rules of the field registered last. A number, each coordinate and each item must lie in the range.
    ClassBuilder& atLeast(float min) { return range(min, std::numeric_limits<float>::max()); }
    ClassBuilder& range(float min, float max) {
        FieldInfo& field =
            lastFieldHolding({ValueKind::Int, ValueKind::Float, ValueKind::Vec2, ValueKind::Vec3}, "numbers");
        field.rules.range = {min, max};
        return *this;
    }
    // The text names a mesh made in code.
    ClassBuilder& mesh() {
        lastFieldHolding({ValueKind::String}, "text").rules.names = NameRule::Mesh;
        return *this;
    }
    // The text names a sprite of the library, or is empty (a plain rectangle).
    ClassBuilder& sprite() {
        lastFieldHolding({ValueKind::String}, "text").rules.names = NameRule::Sprite;
        return *this;
    }
    // The text names a sound of the library, or is empty (none).
    ClassBuilder& sound() {
        lastFieldHolding({ValueKind::String}, "text").rules.names = NameRule::Sound;
        return *this;
    }
    // Every object the reference field names carries a C as well.
    template <class C>
    ClassBuilder& needs() {
        lastFieldHolding({ValueKind::Object, ValueKind::Component}, "object").rules.needs.push_back(C::kTypeName);
        return *this;
    }
    // The reference must name something: the loader refuses a description that leaves it out, and
    // the runner refuses to set it to nothing.
    ClassBuilder& required() {
        lastFieldHolding(
            {ValueKind::Object, ValueKind::Component, ValueKind::Prefab, ValueKind::Material, ValueKind::Clip},
            "reference")
            .rules.required = true;
        return *this;
    }
    // A rule that reads the component too: `test(component, value)` holds, as `rule` states it
    // in a message ("must be more than nearClip").
    template <class Test>
    ClassBuilder& check(Test test, std::string rule) {
        using V = typename RuleValue<Test>::type;
        FieldInfo& field = lastField();
        if (field.classLevel) {
            throw EngineError("'" + field.name + "' belongs to the class, so no rule can read its object");
        }
        field.rules.test = [test](const Component& c, const Value& value) {
            V decoded{};
            return !ValueCodec<V>::decode(value, decoded) || test(static_cast<const T&>(c), decoded);
        };
        field.rules.testRule = std::move(rule);
        return *this;
    }

    // The class needs a C on its own object.
    template <class C>
    ClassBuilder& requireComponent() {
        info_->requirements.push_back({C::kTypeName, {}});
        return *this;
    }
    // The class needs a C on its own object while the flag registered last is true.
    template <class C>
    ClassBuilder& requireComponentWhileTrue() {
        FieldInfo& flag = lastField();
        if (flag.type.kind != ValueKind::Bool || flag.classLevel) {
            throw EngineError("'" + flag.name + "' is not a flag of each object, so no requirement can hang on it");
        }
        info_->requirements.push_back({C::kTypeName, flag.name});
        return *this;
    }

    ClassBuilder& operation(std::string name, void (T::*method)()) {
        info_->operations.push_back({std::move(name), [method](Behaviour& b) { (static_cast<T&>(b).*method)(); }});
        return *this;
    }

private:
    FieldInfo& lastField() {
        if (info_->fields.empty()) {
            throw EngineError("class '" + info_->name + "' has no field for a rule to follow");
        }
        return info_->fields.back();
    }
    // The field registered last, which a rule for `kinds` (or lists of them) can follow.
    FieldInfo& lastFieldHolding(std::initializer_list<ValueKind> kinds, const char* what) {
        FieldInfo& field = lastField();
        const ValueKind kind = field.type.kind == ValueKind::Array ? field.type.element : field.type.kind;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            throw EngineError("'" + field.name + "' holds no " + what + " for the rule to apply to");
        }
        return field;
    }

    template <class M, class Get, class Assign>
    void add(std::string name, bool classLevel, Get get, Assign assign) {
        FieldInfo& info = info_->fields.emplace_back();
        info.name = std::move(name);
        info.type = ValueCodec<M>::type();
        info.classLevel = classLevel;
        if (info.type.componentType != nullptr) {
            info.rules.needs.push_back(info.type.componentType);
        }
        info.get = std::move(get);
        info.set = [fieldName = info.name, type = info.type, assign](Component* c, const Value& value) {
            M decoded{};
            if (!ValueCodec<M>::decode(value, decoded)) {
                throw EngineError("field '" + fieldName + "' expects " + describe(type));
            }
            assign(c, std::move(decoded));
        };
    }

    ClassInfo* info_;
};

}  // namespace orbitra
