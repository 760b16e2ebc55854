#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orbitra/Value.h"

namespace orbitra {

class ClassRegistry;
class Lexer;
struct PrefabDesc;

// Object names of one file, by the index of their object.
using ObjectNames = std::unordered_map<std::string, int32_t>;

// The @name references of one file. They may name objects further down, so each is noted as it
// is read (its LocalRef holds the note's number for now) and resolved once the file is read.
class LocalRefTable {
public:
    // componentType: the component the object must carry for `field`, or nullptr for a plain object field.
    LocalRef note(std::string name, std::string_view field, const char* componentType, int line);

    // Points every reference in the behaviours of `desc` at its object. Fails at the line of the
    // first reference to an unknown object, or to one without the component its field needs.
    void resolve(PrefabDesc& desc, const ObjectNames& names, const ClassRegistry& classes, const Lexer& lexer) const;

private:
    struct Note {
        std::string name;
        std::string field;
        const char* componentType;
        int line;
    };
    std::vector<Note> notes_;
};

}  // namespace orbitra
