#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "orbitra/BuildConfig.h"

namespace orbitra {

// One key of build.cfg: where its value goes, the form a text must have (no check for the flag)
// and how messages state that form.
struct BuildConfigKey {
    using Target = std::variant<std::string BuildConfig::*, Secret BuildConfig::*, bool BuildConfig::*>;

    const char* name;
    Target target;
    bool (*hasForm)(std::string_view text);
    const char* form;

    bool isSecret() const { return std::holds_alternative<Secret BuildConfig::*>(target); }
    bool isFlag() const { return std::holds_alternative<bool BuildConfig::*>(target); }
};

// Every key, in the order the file lists them; all are required.
std::span<const BuildConfigKey> buildConfigKeys();

}  // namespace orbitra
