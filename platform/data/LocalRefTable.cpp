/*
 * Lets a field refer to an object by name before that object has been read. During reading, note
 * stores the name and its line and returns a LocalRef that holds the note's index. Once all names
 * are known, resolve looks them up and rewrites those references in place to object indexes. It
 * must run once per description, as a second pass would take object indexes for note indexes.
 */
#include "data/LocalRefTable.h"

#include <typeinfo>

#include "data/FieldCheck.h"
#include "data/Lexer.h"
#include "data/PrefabDesc.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra {

namespace {

// With targets {4, 2}, a reference holding note 1 ends up holding object 2. Lists are rewritten
// item by item, and other values stay as they are.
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

// Components and behaviours are kept in separate lists, so both are searched before the answer is
// no.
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

LocalRef LocalRefTable::note(std::string name, int line) {
    notes_.push_back({std::move(name), line});
    return LocalRef{static_cast<int32_t>(notes_.size() - 1)};
}

void LocalRefTable::resolve(PrefabDesc& desc, const ObjectNames& names, const ClassRegistry& classes,
                            const Lexer& lexer) const {
    if (notes_.empty()) {
        return;
    }
    // Runs parallel to notes_: entry i is the object that note i names. All names are looked up
    // before a field is touched, so an unknown one fails with the references unchanged.
    std::vector<int32_t> targets;
    targets.reserve(notes_.size());
    for (const Note& note : notes_) {
        const auto found = names.find(note.name);
        if (found == names.end()) {
            lexer.failAt(note.line, "unknown object '" + note.name + "'");
        }
        targets.push_back(found->second);
    }
    for (ObjectDesc& object : desc.objects) {
        for (BehaviourDesc& behaviour : object.behaviours) {
            for (FieldAssignment& assignment : behaviour.fields) {
                // The check has to come before retarget, while the reference still holds its
                // note's index; that index leads to the line for the error.
                checkNeeds(*assignment.field, assignment.value, desc, targets, classes, lexer);
                retarget(assignment.value, targets);
            }
        }
    }
}

void LocalRefTable::checkNeeds(const FieldInfo& field, const Value& value, const PrefabDesc& desc,
                               const std::vector<int32_t>& targets, const ClassRegistry& classes,
                               const Lexer& lexer) const {
    if (const auto* list = value.as<Value::Array>()) {
        for (const Value& item : *list) {
            checkNeeds(field, item, desc, targets, classes, lexer);
        }
        return;
    }
    const LocalRef* ref = value.as<LocalRef>();
    if (ref == nullptr) {
        return;
    }
    // Two steps lead to the object: the reference gives the note, and `targets` gives that note's
    // place in desc.objects.
    const auto index = static_cast<std::size_t>(ref->object);
    const ObjectDesc& object = desc.objects[static_cast<std::size_t>(targets[index])];
    for (const char* component : field.rules.needs) {
        if (!carries(object, component, classes)) {
            lexer.failAt(notes_[index].line, missingNeedMessage(field.name, component, object.name));
        }
    }
}

}  // namespace orbitra
