#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/GameObject.h"

namespace orbitra {

// Interns tag names so objects carry a small id and find-by-tag indexes by it.
class TagTable {
public:
    static constexpr TagId kUntagged = 0;

    TagTable() { intern(""); }
    TagId intern(std::string_view name);
    // kUntagged's twin for lookups: an unknown name has no objects.
    bool find(std::string_view name, TagId& id) const;
    const std::string& name(TagId id) const { return names_[id]; }
    std::size_t size() const { return names_.size(); }

private:
    // A scene uses a handful of tags, so a look along the list beats hashing the name.
    std::vector<std::string> names_;
    // Scripts ask for the same tag frame after frame: the one last found is tried first.
    mutable TagId lastFound_ = kUntagged;
};

}  // namespace orbitra
