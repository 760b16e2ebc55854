#pragma once

#include <string>
#include <utility>

#include "platform/core/EngineError.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ValueCodec.h"

namespace orbitra {

// Fills a class's registry entry: `T::reflect(ClassBuilder<T>&)` names every field and operation.
// reflect() is a member of the class, so private fields register as easily as public ones.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(&info) {}

    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        add<M>(
            std::move(name), false,
            [member](const Behaviour* b) { return ValueCodec<M>::encode(static_cast<const T*>(b)->*member); },
            [member](Behaviour* b, M value) { static_cast<T*>(b)->*member = std::move(value); });
        return *this;
    }

    // A class-level field: one value for the whole process, untouched by scene loads.
    template <class M>
    ClassBuilder& classField(std::string name, M* variable) {
        add<M>(
            std::move(name), true, [variable](const Behaviour*) { return ValueCodec<M>::encode(*variable); },
            [variable](Behaviour*, M value) { *variable = std::move(value); });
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
        info.set = [fieldName = info.name, type = info.type, assign](Behaviour* b, const Value& value) {
            M decoded{};
            if (!ValueCodec<M>::decode(value, decoded)) {
                throw EngineError("field '" + fieldName + "' expects " + describe(type));
            }
            assign(b, std::move(decoded));
        };
    }

    ClassInfo* info_;
};

}  // namespace orbitra
