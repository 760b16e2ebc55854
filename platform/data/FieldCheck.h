#pragma once

// Where a field's rules and a class's requirements (orbitra/FieldRules.h) are checked, for the
// loader and the runner alike, each message worded once.

#include <string>
#include <string_view>
#include <vector>

#include "orbitra/ClassInfo.h"
#include "orbitra/Value.h"

namespace orbitra {

class AssetLibrary;
class ClassRegistry;
class Component;
class GameObject;
struct ClassInfo;
struct FieldInfo;

// What the rules look names up in, and the object the field's owner sits on: nullptr while a
// loader reads a description, which checks the requirements itself once its object is complete.
struct RuleContext {
    const ClassRegistry* classes;
    const AssetLibrary* assets;
    const GameObject* object = nullptr;
};

// The one way the loader and the runner write a field: the value is checked against the field's
// rules and its class's requirements, then set. Throws EngineError stating the first broken rule
// ("'size' must not be negative") and leaves the field as it was.
void setChecked(const FieldInfo& field, Component* owner, const Value& value, const RuleContext& context);

// Whether the requirement applies to a behaviour with the given field values.
bool requirementApplies(const ClassInfo& cls, const ComponentRequirement& requirement, const Component& instance);

// Every colour's channels lie in 0..1, whichever field or data key holds it: the colour itself,
// and each colour of a list.
bool coloursInRange(const Value& value);
// "'tint' has a colour component outside 0..1"
std::string colourRefusal(std::string_view name);

// Whether a reference names something (a description's reference to one of its own objects
// counts); other values always do.
bool refersToSomething(const Value& value);
// "'posA' of toAndFro must be set"
std::string unsetReferenceMessage(std::string_view className, std::string_view field);

// "'slider' needs an Image, and object 'bar' has none"
std::string missingNeedMessage(std::string_view field, std::string_view component, std::string_view object);
// "diamondsScript needs a MeshRenderer on its object 'dia3'" (", while 'hurdel' is true")
std::string missingRequirementMessage(std::string_view className, const ComponentRequirement& requirement,
                                      std::string_view object);

}  // namespace orbitra
