#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/behaviour/Behaviour.h"
#include "platform/core/EngineError.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassInfo.h"

namespace orbitra {

// The one table of behaviour classes: the loader makes behaviours by name through it, delayed
// calls and button bindings resolve operations through it, the runner reads fields through it.
class ClassRegistry {
public:
    template <class T>
    const ClassInfo& add() {
        auto info = std::make_unique<ClassInfo>();
        ClassInfo* entry = info.get();
        entry->name = T::kTypeName;
        entry->id = static_cast<ClassId>(classes_.size());
        entry->create = [entry]() -> std::unique_ptr<Behaviour> {
            auto behaviour = std::make_unique<T>();
            behaviour->classInfo_ = entry;
            return behaviour;
        };
        ClassBuilder<T> builder(*entry);
        T::reflect(builder);
        insert(std::move(info), typeid(T));
        return *entry;
    }

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo& get(ClassId id) const { return *classes_.at(id); }
    // The entry of a behaviour's class; throws EngineError for a class that was never registered.
    const ClassInfo& of(const std::type_info& type) const;
    template <class T>
    ClassId idOf() const {
        return of(typeid(T)).id;
    }
    std::size_t size() const { return classes_.size(); }

private:
    void insert(std::unique_ptr<ClassInfo> info, const std::type_info& type);

    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::type_index, ClassId> byType_;
};

}  // namespace orbitra
