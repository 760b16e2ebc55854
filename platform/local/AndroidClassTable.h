#pragma once

// The Android classes the local bridge models, as far as the game's share uses them.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/Android.h"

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

// The Android classes the game's share uses, with the members it calls and their real constant
// values: Intent, Uri, Activity, String and the engine's player class, whose currentActivity
// field holds the given activity.
class AndroidClassTable {
public:
    explicit AndroidClassTable(AndroidObjectRef currentActivity);

    const AndroidClass* find(std::string_view name) const;
    // Whether a value of Java type `from` ("null" included) can be passed as a `to`.
    bool fits(std::string_view from, std::string_view to) const;

private:
    std::vector<AndroidClass> classes_;
};

}  // namespace orbitra
