/*
 * Keeps the table of classes and finds entries by name or by C++ type. begin opens an entry and
 * finish closes it by mapping the type to the entry's id; the constructor puts the engine's own
 * components in first.
 */
#include "orbitra/ClassRegistry.h"

#include <string>

#include "reflect/EngineComponents.h"

namespace orbitra {

ClassRegistry::ClassRegistry() { registerEngineComponents(*this); }

ClassInfo& ClassRegistry::begin(const char* name, bool isBehaviour) {
    if (find(name) != nullptr) {
        throw EngineError(std::string("class '") + name + "' is registered twice");
    }
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    // The id is the entry's index in classes_, so the third class gets id 2 and a lookup by type
    // can index with it.
    info->id = static_cast<ClassId>(classes_.size());
    info->isBehaviour = isBehaviour;
    classes_.push_back(std::move(info));
    return *classes_.back();
}

const ClassInfo& ClassRegistry::finish(const std::type_info& type) {
    // Takes the newest entry, so no other begin may come between a class's begin and its finish.
    const ClassInfo& entry = *classes_.back();
    byType_.emplace(type, entry.id);
    return entry;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    for (const auto& info : classes_) {
        if (info->name == name) {
            return info.get();
        }
    }
    return nullptr;
}

const ClassInfo* ClassRegistry::find(const std::type_info& type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : classes_[it->second].get();
}

const ClassInfo& ClassRegistry::of(const std::type_info& type) const {
    const ClassInfo* info = find(type);
    if (info == nullptr) {
        throw EngineError(std::string("class is not registered: ") + type.name());
    }
    return *info;
}

}  // namespace orbitra
