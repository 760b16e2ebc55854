#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/FieldInfo.h"

namespace orbitra {

using ClassId = uint32_t;

// The registry's entry for one behaviour class: how to make one, its fields and its operations.
struct ClassInfo {
    std::string name;
    ClassId id = 0;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* findField(std::string_view fieldName) const;
    const OperationInfo* findOperation(std::string_view operationName) const;
};

}  // namespace orbitra
