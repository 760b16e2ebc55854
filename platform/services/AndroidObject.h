#pragma once

#include <functional>
#include <map>
#include <string>

#include "orbitra/AndroidValue.h"

namespace orbitra {

// An object held by the Android model, with the state the game's calls gave it.
struct AndroidObject {
    std::string className;
    // A Uri: the text it was parsed from.
    std::string uriText{};
    // An Intent: its action, its MIME type and its extras by key.
    std::string action{};
    std::string type{};
    std::map<std::string, AndroidValue, std::less<>> extras{};
};

}  // namespace orbitra
