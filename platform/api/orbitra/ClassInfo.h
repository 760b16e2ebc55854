#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/FieldInfo.h"

namespace orbitra {

using ClassId = uint32_t;

class Component;

// The registry's entry for one class, a game behaviour or an engine component: how to make one,
// its fields, (behaviours only) its operations, and the components it needs on its object.
struct ClassInfo {
    std::string name;
    ClassId id = 0;
    bool isBehaviour = false;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<ComponentRequirement> requirements;

    const FieldInfo* findField(std::string_view fieldName) const;
    const OperationInfo* findOperation(std::string_view operationName) const;
};

}  // namespace orbitra
