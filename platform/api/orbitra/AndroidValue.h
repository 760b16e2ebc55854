#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orbitra {

// A handle to an object on the Android side.
struct AndroidObjectRef {
    uint32_t id = 0;
    bool operator==(const AndroidObjectRef&) const = default;
};

// A class found through the bridge.
struct AndroidClassRef {
    std::string name;
};

// What crosses the bridge: null, a boolean, an int, a string or an object.
using AndroidValue = std::variant<std::nullptr_t, bool, int32_t, std::string, AndroidObjectRef>;
using AndroidArgs = std::vector<AndroidValue>;

}  // namespace orbitra
