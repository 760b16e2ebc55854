#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orbitra/AndroidValue.h"

namespace orbitra {

class AndroidHeap;

// A method (or a constructor, named "<init>") of a modelled Android class.
struct AndroidMethod {
    // Does what the call does to the model; `self` is the object called on (none for static
    // methods and constructors). Arguments have been checked against the parameters.
    using Body = std::function<AndroidValue(AndroidHeap& heap, AndroidObjectRef self, const AndroidArgs& args)>;

    std::string name;
    bool isStatic = false;
    // Java type names.
    std::vector<std::string> parameters;
    Body body;
};

// An Android class as far as the game uses it.
struct AndroidClass {
    std::string name;
    // The classes and interfaces its objects also pass as.
    std::vector<std::string> supertypes;
    std::map<std::string, AndroidValue, std::less<>> staticFields;
    std::vector<AndroidMethod> methods;
};

}  // namespace orbitra
