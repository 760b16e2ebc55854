#pragma once

#include <string_view>

#include "orbitra/AndroidValue.h"

namespace orbitra {

// Calls into the Android side by class and member name, as the game's share does. Anything the
// Android side does not have throws AndroidError.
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
