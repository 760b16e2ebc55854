#pragma once

#include <string_view>
#include <vector>

#include "services/AndroidClass.h"

namespace orbitra {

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
