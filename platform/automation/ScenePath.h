#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/ClassInfo.h"
#include "orbitra/Value.h"

namespace orbitra {

class Component;
class Engine;
class GameObject;

// A PATH of the runner resolved against the live scene:
//   store.KEY | engine.frame | engine.time | engine.scene | engine.volume
//   CLASS.FIELD ( [i] | .FIELD )*   (the scene's single live instance; class-level fields need none)
//   @NAME | #ID
// optionally ending in an object property (active, visible, position, localPosition, rotation) or
// in a field of a component (text, color, fill, interactable, sprite, enabled, isTrigger, clip,
// anchoredPosition and every other registered field). On an object, a field name means the first
// component of the object that has a field by that name. Where a path stops at a component (a
// class root, a reference to a behaviour or component), a name is the component's own field, else
// its enabled flag, else what its object has by that name.
class ScenePath {
public:
    // Throws CommandError when the path does not lead anywhere.
    ScenePath(std::string_view path, Engine& engine);

    Value get() const;
    // Throws CommandError for a read-only target or a value that does not fit.
    void set(std::string_view text);

private:
    enum class Kind { Store, Engine, Field, Object, Component, ObjectProperty };

    void resolveRoot(std::string_view root, std::string_view rest);
    void step(std::string_view name);
    void index(std::string_view digits);
    void enterReference();
    void stepFromComponent(std::string_view name);
    bool stepFromObject(std::string_view name);
    void takeField(const FieldInfo& field, Component* owner);
    Value fieldValue() const;
    void setObjectProperty(std::string_view text);

    Engine* engine_;
    std::string path_;
    Kind kind_ = Kind::Store;
    std::string name_;  // store key, engine property or object property
    Component* owner_ = nullptr;
    const FieldInfo* field_ = nullptr;
    std::vector<std::size_t> indices_;
    GameObject* object_ = nullptr;
    Component* component_ = nullptr;
};

}  // namespace orbitra
