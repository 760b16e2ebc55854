/*
 * Gives each distinct tag name a small number, its position in the list; names are never removed,
 * so an id stays valid for the table's lifetime.
 */
#include "scene/TagTable.h"

#include <algorithm>

namespace orbitra {

TagId TagTable::intern(std::string_view name) {
    TagId id = 0;
    if (find(name, id)) {
        return id;
    }
    id = static_cast<TagId>(names_.size());
    names_.emplace_back(name);
    return id;
}

bool TagTable::find(std::string_view name, TagId& id) const {
    // The bound matters for the very first lookup, when the list is still empty and lastFound_ is
    // 0.
    if (lastFound_ < names_.size() && names_[lastFound_] == name) {
        id = lastFound_;
        return true;
    }
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) {
        return false;
    }
    id = static_cast<TagId>(it - names_.begin());
    lastFound_ = id;
    return true;
}

}  // namespace orbitra
