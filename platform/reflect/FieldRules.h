#pragma once

// A field's rules and a class's component requirements: declared with the field in the class
// builder (.atLeast(0), .range(0, 1), .sprite(), .needs<Image>(), requireComponent<MeshRenderer>())
// and checked here for the loader and the runner alike, each message worded once.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/NumberRange.h"
#include "platform/reflect/Value.h"

namespace orbitra {

class AssetLibrary;
class ClassRegistry;
class Component;
class GameObject;
struct ClassInfo;
struct FieldInfo;

// The names a text field takes: any text, a mesh made in code, or a sprite of the library (or
// none: an empty name).
enum class NameRule : uint8_t { Any, Mesh, Sprite };

// What a field's value must be beyond its type.
struct FieldRules {
    NumberRange range = NumberRange::any();  // every number of the value (each coordinate, each item)
    NameRule names = NameRule::Any;
    // The components every object the field names must carry (a component field's own class first).
    std::vector<const char*> needs;
    // A rule that reads the field's component too, and how a message states it ("must be more
    // than nearClip").
    std::function<bool(const Component&, const Value&)> test;
    std::string testRule;
};

// A component a behaviour needs on its own object: always, or while its flag `whileTrue` is true.
struct ComponentRequirement {
    const char* component;
    std::string whileTrue;
};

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

// "'slider' needs an Image, and object 'bar' has none"
std::string missingNeedMessage(std::string_view field, std::string_view component, std::string_view object);
// "diamondsScript needs a MeshRenderer on its object 'dia3'" (", while 'hurdel' is true")
std::string missingRequirementMessage(std::string_view className, const ComponentRequirement& requirement,
                                      std::string_view object);

}  // namespace orbitra
