#pragma once

// The Android bridge as game code calls it, with the values that cross it: calls into the Android
// side by class and member name, as the game's share does.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orbitra {

// The engine's Android player class: its static field "currentActivity" is the running activity.
inline constexpr const char* kAndroidPlayerClass = "org.orbitra.engine.OrbitraPlayer";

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

// What the bridge throws for a class, field, method or argument list the Android side does not
// have, as the real bridge throws for a failed lookup.
class AndroidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Anything the Android side does not have throws AndroidError.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual AndroidClassRef findClass(std::string_view className) = 0;
    virtual AndroidObjectRef newObject(std::string_view className, const AndroidArgs& args) = 0;
    virtual AndroidValue getStatic(const AndroidClassRef& cls, std::string_view field) = 0;
    virtual AndroidValue call(AndroidObjectRef object, std::string_view method, const AndroidArgs& args) = 0;
    virtual AndroidValue callStatic(const AndroidClassRef& cls, std::string_view method, const AndroidArgs& args) = 0;
};

}  // namespace orbitra
