#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orbitra/ClassInfo.h"
#include "orbitra/Value.h"

namespace orbitra {

class ClassRegistry;
class Lexer;
struct ObjectDesc;
struct PrefabDesc;

// Object names of one file, by the index of their object.
using ObjectNames = std::unordered_map<std::string, int32_t>;

// Whether the described object has a component or behaviour of the class (by class name).
bool carries(const ObjectDesc& object, std::string_view componentType, const ClassRegistry& classes);

// The @name references of one file. They may name objects further down, so each is noted as it
// is read (its LocalRef holds the note's number for now) and resolved once the file is read.
class LocalRefTable {
public:
    LocalRef note(std::string name, int line);

    // Points every reference in the behaviours of `desc` at its object. Fails at the line of the
    // first reference to an unknown object, or to one without a component its field needs.
    void resolve(PrefabDesc& desc, const ObjectNames& names, const ClassRegistry& classes, const Lexer& lexer) const;

private:
    struct Note {
        std::string name;
        int line;
    };

    void checkNeeds(const FieldInfo& field, const Value& value, const PrefabDesc& desc,
                    const std::vector<int32_t>& targets, const ClassRegistry& classes, const Lexer& lexer) const;

    std::vector<Note> notes_;
};

}  // namespace orbitra
