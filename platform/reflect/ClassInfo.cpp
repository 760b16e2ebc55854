/*
 * Finds a class's fields and operations by name with a linear scan that returns the first match,
 * or nullptr if there is none.
 */
#include "orbitra/ClassInfo.h"

#include <algorithm>

namespace orbitra {

namespace {

template <class List>
auto findNamed(const List& list, std::string_view name) -> decltype(&list.front()) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
    // Points into the vector itself, so adding entries later can leave it dangling.
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const { return findNamed(fields, fieldName); }

const OperationInfo* ClassInfo::findOperation(std::string_view operationName) const {
    return findNamed(operations, operationName);
}

}  // namespace orbitra
