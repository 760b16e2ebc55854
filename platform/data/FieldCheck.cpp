/*
 * Checks a value against a field's rules before it is written. setChecked is the way in: it tests
 * the value itself first, then what depends on the owner and its object, and calls the field's
 * setter last, so a refused value is never set. Refusals are thrown, mostly as EngineError raised
 * here. Component rules compare registered class names, found through the ClassRegistry. The
 * remaining public functions supply single tests and message texts, which setChecked and its
 * helpers use as well.
 */
#include "data/FieldCheck.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "data/AssetLibrary.h"
#include "data/MessageText.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/EngineError.h"
#include "orbitra/GameObject.h"
#include "render/MeshShapes.h"

namespace orbitra {

namespace {

std::string quoted(std::string_view name) { return concat({"'", name, "'"}); }

// "a MeshRenderer", "an Image", "a UiElement" (a U here sounds "you").
std::string withArticle(std::string_view noun) {
    // Only the first letter counts, and an empty noun gets "a ".
    const bool vowel = !noun.empty() && std::string_view("AEIOaeio").find(noun.front()) != std::string_view::npos;
    return concat({vowel ? "an " : "a ", noun});
}

// The meshes and the library's sprites keep their own names, and word the refusal.
void checkName(NameRule rule, const Value& value, const AssetLibrary& assets) {
    const std::string* name = value.as<std::string>();
    // A value that holds no string has no name to check and passes.
    if (name == nullptr) {
        return;
    }
    switch (rule) {
        case NameRule::Any: break;
        // Called for the refusal alone; the mesh is not used here.
        case NameRule::Mesh: meshNamed(*name); break;
        case NameRule::Sprite: assets.imageSprite(*name); break;
        case NameRule::Sound:
            // An empty name stands for no sound and is allowed.
            if (!name->empty() && assets.sound(*name) == nullptr) {
                throw EngineError(concat({"unknown sound ", quoted(*name)}));
            }
            break;
    }
}

// By class name, as a description's objects are checked.
bool carries(const GameObject& object, std::string_view component, const ClassRegistry& classes) {
    for (const auto& attached : object.components()) {
        const Component& c = *attached;
        // typeid on a reference gives the object's actual class, so a component counts under its
        // own class name, not that of a base class. A class the registry does not know is passed
        // over.
        const ClassInfo* cls = classes.find(typeid(c));
        if (cls != nullptr && cls->name == component) {
            return true;
        }
    }
    return false;
}

// The live object a reference names; nullptr for none, and for a reference a loader has yet to resolve.
const GameObject* target(const Value& value) {
    if (const auto* handle = value.as<ObjectHandle>()) {
        return handle->get();
    }
    if (const auto* component = value.as<ComponentValue>()) {
        return component->object.get();
    }
    return nullptr;
}

// An array is checked item by item, and a reference to nothing passes, as whether it may be empty
// is checkSet's concern. An object referred to must carry every component in `needs`; the first
// one missing is reported.
void checkNeeds(const FieldInfo& field, const Value& value, const ClassRegistry& classes) {
    if (const auto* items = value.as<Value::Array>()) {
        for (const Value& item : *items) {
            checkNeeds(field, item, classes);
        }
        return;
    }
    const GameObject* object = target(value);
    if (object == nullptr) {
        return;
    }
    for (const char* component : field.rules.needs) {
        if (!carries(*object, component, classes)) {
            throw EngineError(missingNeedMessage(field.name, component, object->name()));
        }
    }
}

// Turning on a flag that a requirement hangs on needs the component on the owner's object.
void checkFlagRequirements(const FieldInfo& field, const Component& owner, const Value& value,
                           const RuleContext& context) {
    const ClassInfo* cls = context.classes->find(typeid(owner));
    // Any value but true ends the check, so turning a flag off is never refused here. The new
    // value is tested, as the field still holds the old one.
    if (cls == nullptr || !(value == Value(true))) {
        return;
    }
    for (const ComponentRequirement& requirement : cls->requirements) {
        if (requirement.whileTrue == field.name && !carries(*context.object, requirement.component, *context.classes)) {
            throw EngineError(missingRequirementMessage(cls->name, requirement, context.object->name()));
        }
    }
}

// A live object's required reference cannot be cleared; a loader checks a description's once its
// object is complete.
void checkSet(const FieldInfo& field, const Component& owner, const Value& value, const ClassRegistry& classes) {
    if (field.rules.required && !refersToSomething(value)) {
        const ClassInfo* cls = classes.find(typeid(owner));
        // An unregistered owner still gets the refusal, with an empty class name.
        throw EngineError(unsetReferenceMessage(cls != nullptr ? cls->name : "", field.name));
    }
}

}  // namespace

// Tells a set reference from an empty one, by the type the value holds. A reference type added to
// Value needs a branch of its own here, or it falls to the last one and counts as set even when
// empty.
bool refersToSomething(const Value& value) {
    return std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<V, ObjectHandle>) {
                return v.get() != nullptr;
            } else if constexpr (std::is_same_v<V, ComponentValue>) {
                // Both halves must be there: a component pointer without a live object counts as
                // unset.
                return v.component != nullptr && v.object.get() != nullptr;
            } else if constexpr (std::is_same_v<V, PrefabRef>) {
                return v.prefab != nullptr;
            } else if constexpr (std::is_same_v<V, MaterialRef> || std::is_same_v<V, ClipRef>) {
                return v != nullptr;
            } else if constexpr (std::is_same_v<V, LocalRef>) {
                // A LocalRef holds a number, and 0 is a valid one; a negative number means none.
                return v.object >= 0;
            } else {
                // Plain values count as set whatever they hold, including zero, false, an empty
                // string or an empty array.
                return true;
            }
        },
        value.data);
}

std::string unsetReferenceMessage(std::string_view className, std::string_view field) {
    return concat({quoted(field), " of ", className, " must be set"});
}

// Looks into arrays, nested ones too, and lets values without colours pass. The bounds 0 and 1 are
// allowed; NaN fails both comparisons and is refused.
bool coloursInRange(const Value& value) {
    if (const auto* colour = value.as<Rgba>()) {
        const std::array channels{colour->r, colour->g, colour->b, colour->a};
        return std::all_of(channels.begin(), channels.end(), [](float c) { return c >= 0.0f && c <= 1.0f; });
    }
    if (const auto* items = value.as<Value::Array>()) {
        return std::all_of(items->begin(), items->end(), [](const Value& item) { return coloursInRange(item); });
    }
    return true;
}

std::string colourRefusal(std::string_view name) {
    return concat({"'", name, "' has a colour component outside 0..1"});
}

void setChecked(const FieldInfo& field, Component* owner, const Value& value, const RuleContext& context) {
    const FieldRules& rules = field.rules;
    if (!coloursInRange(value)) {
        throw EngineError(colourRefusal(field.name));
    }
    if (!rules.range.holds(value)) {
        throw EngineError(rules.range.refusal(field.name));
    }
    checkName(rules.names, value, *context.assets);
    // The field's own test takes the owner by reference, so it is skipped when there is none.
    if (rules.test && owner != nullptr && !rules.test(*owner, value)) {
        throw EngineError(concat({quoted(field.name), " ", rules.testRule}));
    }
    checkNeeds(field, value, *context.classes);
    // Both checks are about a live object: checkFlagRequirements dereferences context.object, and
    // a required reference may still be empty while a description is being loaded.
    if (owner != nullptr && context.object != nullptr) {
        checkSet(field, *owner, value, *context.classes);
        checkFlagRequirements(field, *owner, value, context);
    }
    // Has to stay last, so that a throw above leaves the field as it was.
    field.set(owner, value);
}

// A requirement without a flag applies at once. Otherwise `whileTrue` must name a field of `cls`,
// since the result of findField is dereferenced unchecked, and `instance` must be of that class.
bool requirementApplies(const ClassInfo& cls, const ComponentRequirement& requirement, const Component& instance) {
    return requirement.whileTrue.empty() || cls.findField(requirement.whileTrue)->get(&instance) == Value(true);
}

// For field "icon", component "Image" and object "Menu" this reads: 'icon' needs an Image, and
// object 'Menu' has none.
std::string missingNeedMessage(std::string_view field, std::string_view component, std::string_view object) {
    return concat({quoted(field), " needs ", withArticle(component), ", and object ", quoted(object), " has none"});
}

std::string missingRequirementMessage(std::string_view className, const ComponentRequirement& requirement,
                                      std::string_view object) {
    // Empty for a requirement that holds at all times, so the message then ends at the object's
    // name; with a flag "tinted" it goes on: while 'tinted' is true.
    const std::string condition =
        requirement.whileTrue.empty() ? std::string() : concat({" while ", quoted(requirement.whileTrue), " is true"});
    return concat(
        {className, " needs ", withArticle(requirement.component), " on its object ", quoted(object), condition});
}

}  // namespace orbitra
