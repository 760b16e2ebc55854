#include "data/LocalRefTable.h"

#include <typeinfo>

#include "data/Lexer.h"
#include "data/PrefabDesc.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra {

namespace {

bool carries(const ObjectDesc& object, std::string_view componentType, const ClassRegistry& classes) {
    for (const auto& component : object.components) {
        const Component& prototype = *component;
        if (classes.of(typeid(prototype)).name == componentType) {
            return true;
        }
    }
    for (const BehaviourDesc& behaviour : object.behaviours) {
        if (behaviour.cls->name == componentType) {
            return true;
        }
    }
    return false;
}

void retarget(Value& value, const std::vector<int32_t>& targets) {
    if (auto* ref = std::get_if<LocalRef>(&value.data)) {
        ref->object = targets[static_cast<std::size_t>(ref->object)];
    } else if (auto* list = std::get_if<Value::Array>(&value.data)) {
        for (Value& item : *list) {
            retarget(item, targets);
        }
    }
}

}  // namespace

LocalRef LocalRefTable::note(std::string name, std::string_view field, const char* componentType, int line) {
    notes_.push_back({std::move(name), std::string(field), componentType, line});
    return LocalRef{static_cast<int32_t>(notes_.size() - 1)};
}

void LocalRefTable::resolve(PrefabDesc& desc, const ObjectNames& names, const ClassRegistry& classes,
                            const Lexer& lexer) const {
    if (notes_.empty()) {
        return;
    }
    std::vector<int32_t> targets;
    targets.reserve(notes_.size());
    for (const Note& note : notes_) {
        const auto found = names.find(note.name);
        if (found == names.end()) {
            lexer.failAt(note.line, "unknown object '" + note.name + "'");
        }
        const ObjectDesc& object = desc.objects[static_cast<std::size_t>(found->second)];
        if (note.componentType != nullptr && !carries(object, note.componentType, classes)) {
            lexer.failAt(note.line, "'" + note.field + "' needs a " + note.componentType + ", and object '" +
                                        note.name + "' has none");
        }
        targets.push_back(found->second);
    }
    for (ObjectDesc& object : desc.objects) {
        for (BehaviourDesc& behaviour : object.behaviours) {
            for (FieldAssignment& assignment : behaviour.fields) {
                retarget(assignment.value, targets);
            }
        }
    }
}

}  // namespace orbitra
