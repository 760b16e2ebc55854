#pragma once

#include <string>
#include <utility>

#include "orbitra/EngineError.h"
#include "orbitra/ClassInfo.h"
#include "orbitra/ValueCodec.h"

namespace orbitra {

// Fills a class's registry entry. A behaviour names its fields and operations in its static
// `reflect(ClassBuilder<T>&)` member, so private fields register as easily as public ones.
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

    ClassBuilder& operation(std::string name, void (T::*method)()) {
        info_->operations.push_back({std::move(name), [method](Behaviour& b) { (static_cast<T&>(b).*method)(); }});
        return *this;
    }

private:
    template <class M, class Get, class Assign>
    void add(std::string name, bool classLevel, Get get, Assign assign) {
        FieldInfo& info = info_->fields.emplace_back();
        info.name = std::move(name);
        info.type = ValueCodec<M>::type();
        info.classLevel = classLevel;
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
