#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/Lexer.h"
#include "data/MessageText.h"
#include "data/ValueParser.h"
#include "orbitra/ClassInfo.h"

namespace orbitra {

// One key of a section with a fixed set of keys: its name, the form of its value, the range a
// number must lie in, and where the value goes.
template <class Target>
struct KeyRule {
    const char* name;
    ValueKind kind;
    void (*apply)(Target& target, const Value& value);
    NumberRange range = NumberRange::any();
};

template <class Target>
const KeyRule<Target>* findRule(std::span<const KeyRule<Target>> rules, std::string_view key) {
    for (const KeyRule<Target>& rule : rules) {
        if (key == rule.name) {
            return &rule;
        }
    }
    return nullptr;
}

// Reads the value of `key` by its rule and applies it to the target; a key without a rule fails,
// naming the section it is not part of.
template <class Target>
void applyKey(std::span<const KeyRule<Target>> rules, std::string_view key, std::string_view section,
              ValueParser& values, const Lexer& lexer, Target& target) {
    const KeyRule<Target>* rule = findRule(rules, key);
    if (rule == nullptr) {
        lexer.fail(concat({"[", section, "] has no key '", key, "'"}));
    }
    const Value value = values.parse(FieldType{rule->kind}, key);
    if (!rule->range.holds(value)) {
        lexer.fail(rule->range.refusal(key));
    }
    rule->apply(target, value);
}

}  // namespace orbitra
