#pragma once

#include <span>
#include <string_view>

namespace orbitra {

// One key of build.cfg as the game declares it: its name, what it holds, the form a text must
// have (no check for a flag) and how messages state that form. The loader reads the keys of the
// table it is given, so the engine knows none of the game's.
struct BuildConfigKey {
    enum class Kind { Text, Secret, Flag };

    const char* name;
    Kind kind;
    bool (*hasForm)(std::string_view text);
    const char* form;

    bool isSecret() const { return kind == Kind::Secret; }
    bool isFlag() const { return kind == Kind::Flag; }
};

// A game's keys, in the order its file lists them; all are required.
using BuildConfigKeys = std::span<const BuildConfigKey>;

}  // namespace orbitra
