#include "platform/reflect/ClassRegistry.h"

#include <string>

namespace orbitra {

void ClassRegistry::insert(std::unique_ptr<ClassInfo> info, const std::type_info& type) {
    if (find(info->name) != nullptr) {
        throw EngineError("class '" + info->name + "' is registered twice");
    }
    byType_.emplace(type, info->id);
    classes_.push_back(std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    for (const auto& info : classes_) {
        if (info->name == name) {
            return info.get();
        }
    }
    return nullptr;
}

const ClassInfo& ClassRegistry::of(const std::type_info& type) const {
    const auto it = byType_.find(type);
    if (it == byType_.end()) {
        throw EngineError(std::string("behaviour class is not registered: ") + type.name());
    }
    return *classes_[it->second];
}

}  // namespace orbitra
