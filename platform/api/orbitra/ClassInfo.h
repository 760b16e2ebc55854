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
// its fields and (behaviours only) its operations.
struct ClassInfo {
    std::string name;
    ClassId id = 0;
    bool isBehaviour = false;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* findField(std::string_view fieldName) const;
    const OperationInfo* findOperation(std::string_view operationName) const;
};

}  // namespace orbitra
