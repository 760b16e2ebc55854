#pragma once

// The table of classes the data files may name: engine components and game behaviours, each made
// and described by its registry entry.

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/ClassInfo.h"
#include "orbitra/EngineError.h"

namespace orbitra {

// The one table of classes: the engine's components (registered by the constructor) and the
// game's behaviours. The loader makes components and behaviours by name through it, delayed calls
// and control bindings resolve operations through it, tools read fields through it.
class ClassRegistry {
public:
    ClassRegistry();

    // A behaviour class, described by its static reflect member.
    template <class T>
    const ClassInfo& add() {
        ClassInfo& entry = begin(T::kTypeName, true);
        // Without an update of its own (or a base's), T::update names Behaviour's empty one.
        entry.hasFrameStep = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
        entry.create = [&entry]() -> std::unique_ptr<Component> {
            auto behaviour = std::make_unique<T>();
            behaviour->classInfo_ = &entry;
            return behaviour;
        };
        ClassBuilder<T> builder(entry);
        T::reflect(builder);
        return finish(typeid(T));
    }

    // An engine component class, described by the given function.
    template <class T, class Describe>
    const ClassInfo& addComponent(Describe describeFields) {
        ClassInfo& entry = begin(T::kTypeName, false);
        entry.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        ClassBuilder<T> builder(entry);
        builder.template field<bool>("enabled", &Component::enabled);
        describeFields(builder);
        return finish(typeid(T));
    }

    const ClassInfo* find(std::string_view name) const;
    // The entry of a class by its C++ type, or nullptr for a class that was never registered.
    const ClassInfo* find(const std::type_info& type) const;
    const ClassInfo& get(ClassId id) const { return *classes_.at(id); }
    // The entry of a registered class; throws EngineError for a class that was never registered.
    const ClassInfo& of(const std::type_info& type) const;
    template <class T>
    ClassId idOf() const {
        return of(typeid(T)).id;
    }
    std::size_t size() const { return classes_.size(); }
    const std::vector<std::unique_ptr<ClassInfo>>& all() const { return classes_; }

private:
    ClassInfo& begin(const char* name, bool isBehaviour);
    const ClassInfo& finish(const std::type_info& type);

    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::type_index, ClassId> byType_;
};

}  // namespace orbitra
