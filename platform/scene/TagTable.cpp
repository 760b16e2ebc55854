/*
 * Numbers each distinct name in order of first use, so an id is also the name's place in names_
 * and a repeated name gets its earlier id.
 */
#include "scene/TagTable.h"

namespace orbitra {

TagId TagTable::intern(std::string_view name) {
    TagId id = 0;
    if (find(name, id)) {
        return id;
    }
    id = static_cast<TagId>(names_.size());
    names_.emplace_back(name);
    ids_.emplace(names_.back(), id);
    return id;
}

bool TagTable::find(std::string_view name, TagId& id) const {
    const auto it = ids_.find(std::string(name));
    if (it == ids_.end()) {
        return false;
    }
    id = it->second;
    return true;
}

}  // namespace orbitra
