/*
 * Turns a text path into a place in the running scene that can be read or written. The constructor
 * walks the path from left to right: resolveRoot picks the start, then step and index move a
 * cursor made of kind_ and the members that belong to that kind. get and set act on the place
 * where the cursor stopped. The cursor holds plain pointers to objects and components, so a
 * ScenePath is for use at once, before a frame can destroy what it found.
 */
#include "automation/ScenePath.h"

#include <charconv>

#include "automation/CommandError.h"
#include "automation/ValueText.h"
#include "data/FieldCheck.h"
#include "engine/Engine.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra {

namespace {

// get and setObjectProperty both treat the last name, rotation, as what remains after their other
// tests. A name added here needs its own branch in both, or it would be taken for rotation.
constexpr std::string_view kObjectProperties[] = {"active", "visible", "position", "localPosition", "rotation"};

bool isObjectProperty(std::string_view name) {
    for (const std::string_view property : kObjectProperties) {
        if (property == name) {
            return true;
        }
    }
    return false;
}

// The result points into `list`, so the list must outlive it. The index counts from 0: in a list
// of 3 items, 2 is the last that passes and 3 throws. `path` serves only the messages.
const Value& element(const Value& list, std::size_t i, const std::string& path) {
    const Value::Array* items = list.as<Value::Array>();
    if (items == nullptr) {
        throw CommandError(path + ": only a list can be indexed");
    }
    if (i >= items->size()) {
        throw CommandError(path + ": index " + std::to_string(i) + " is past the end of a list of " +
                           std::to_string(items->size()));
    }
    return (*items)[i];
}

// Goes one list deeper per index and overwrites the item at the last one: with indices {1, 2} it
// enters item 1, then replaces item 2 inside it. Nothing is range-checked here; index() has
// already read through the same indices while the path was resolved.
void replaceElement(Value& list, const std::vector<std::size_t>& indices, std::size_t depth, Value replacement) {
    Value& item = std::get<Value::Array>(list.data)[indices[depth]];
    if (depth + 1 == indices.size()) {
        item = std::move(replacement);
    } else {
        replaceElement(item, indices, depth + 1, std::move(replacement));
    }
}

// Finds where a name stops: in Shop.items[2], searching from 5 gives 10, the position of the
// bracket. A name that runs to the end of the text gives the text's size.
std::size_t nameEnd(std::string_view text, std::size_t from) {
    const std::size_t end = text.find_first_of(".[", from);
    return end == std::string_view::npos ? text.size() : end;
}

// A behaviour's own enabled flag, read and written like a field: described as the registry
// describes it for engine components, which list it with their other fields.
const FieldInfo& enabledFlag() {
    // Built once and kept for the program's life, because takeField stores a pointer to the field
    // it is given.
    static const ClassInfo flagOnly = [] {
        ClassInfo info;
        ClassBuilder<Component>(info).field<bool>("enabled", &Component::enabled);
        return info;
    }();
    return flagOnly.fields.front();
}

}  // namespace

ScenePath::ScenePath(std::string_view path, Engine& engine) : engine_(&engine), path_(path) {
    const std::size_t rootEnd = nameEnd(path, 0);
    resolveRoot(path.substr(0, rootEnd), path.substr(rootEnd));
    // These roots take the whole rest of the path as one name, so store.a.b means the key "a.b"
    // and there is nothing left to walk.
    if (kind_ == Kind::Store || kind_ == Kind::Engine) {
        return;
    }
    std::size_t i = rootEnd;
    if (kind_ == Kind::Field) {
        // For Shop.items[2] with a class-level items, rootEnd is 4 and the walk goes on at 10, the
        // bracket. For an instance field only the component has been found, so the walk starts at
        // 4 and steps into items itself.
        i = nameEnd(path, rootEnd + 1);  // the class's field was taken with the root
    }
    while (i < path.size()) {
        if (path[i] == '.') {
            const std::size_t end = nameEnd(path, i + 1);
            step(path.substr(i + 1, end - i - 1));
            i = end;
        } else {
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos) {
                throw CommandError(path_ + ": missing ]");
            }
            index(path.substr(i + 1, close - i - 1));
            i = close + 1;
        }
    }
}

// `rest` still begins with the separator that ended the root. A size below 2 therefore means that
// no name follows it.
void ScenePath::resolveRoot(std::string_view root, std::string_view rest) {
    World& world = engine_->world();
    if (root == "store" || root == "engine") {
        if (rest.size() < 2 || rest.front() != '.') {
            throw CommandError(path_ + ": " + std::string(root) + " needs a name after it");
        }
        name_ = rest.substr(1);
        kind_ = root == "store" ? Kind::Store : Kind::Engine;
        // Checked while resolving, so get() can take whatever is not frame, time or scene to be
        // volume.
        if (kind_ == Kind::Engine && name_ != "frame" && name_ != "time" && name_ != "scene" && name_ != "volume") {
            throw CommandError(path_ + ": engine has frame, time, scene and volume");
        }
        return;
    }
    if (!root.empty() && (root.front() == '@' || root.front() == '#')) {
        // Uses the same reader as values given to set, so @NAME and #ID mean the same in a path as
        // in a value.
        const Value found = parseValueText(root, FieldType{ValueKind::Object}, world, engine_->assets());
        object_ = found.as<ObjectHandle>()->get();
        kind_ = Kind::Object;
        return;
    }
    const ClassInfo* cls = engine_->classes().find(root);
    if (cls == nullptr || !cls->isBehaviour) {
        throw CommandError(path_ + ": no behaviour class '" + std::string(root) + "'");
    }
    if (rest.size() < 2 || rest.front() != '.') {
        throw CommandError(path_ + ": name a field of " + cls->name);
    }
    // The 1 skips the dot: for ".items[2]" nameEnd gives 6, and a length of 5 yields "items".
    const FieldInfo* field = cls->findField(rest.substr(1, nameEnd(rest, 1) - 1));
    // A class-level field needs no instance, so it is taken before the search for a live one and
    // works even when the scene has none.
    if (field != nullptr && field->classLevel) {
        takeField(*field, nullptr);
        return;
    }
    // Live is until destroyed: a behaviour on an inactive object (the shop once hidden) still reads.
    component_ = world.findLive(cls->id);
    if (component_ == nullptr) {
        throw CommandError(path_ + ": no live " + cls->name);
    }
    kind_ = Kind::Component;
}

// Moves the cursor by one name. From a field it first follows the reference the field holds and
// then tries the name again; enterReference leaves an object or a component or throws, so this
// repeats only once.
void ScenePath::step(std::string_view name) {
    switch (kind_) {
        case Kind::Field:
            enterReference();
            step(name);
            return;
        case Kind::Object:
            if (!stepFromObject(name)) {
                throw CommandError(path_ + ": object '" + object_->name() + "' has no property '" + std::string(name) +
                                   "'");
            }
            return;
        case Kind::Component: stepFromComponent(name); return;
        default: throw CommandError(path_ + ": nothing can follow '" + name_ + "'");
    }
}

// A component's own fields come first, then its enabled flag, then whatever its object has by that name.
void ScenePath::stepFromComponent(std::string_view name) {
    const ClassInfo& cls = engine_->classes().of(typeid(*component_));
    if (const FieldInfo* field = cls.findField(name)) {
        takeField(*field, field->classLevel ? nullptr : component_);
        return;
    }
    if (name == "enabled") {
        takeField(enabledFlag(), component_);
        return;
    }
    // The cursor moves to the owning object before the search, which reads object_; the message
    // below needs it as well.
    object_ = &component_->gameObject();
    kind_ = Kind::Object;
    if (!stepFromObject(name)) {
        throw CommandError(path_ + ": " + cls.name + " has no field '" + std::string(name) + "', nor has its object '" +
                           object_->name() + "' a property by that name");
    }
}

// An object property, else the field of the first component of the object that has one by that name.
bool ScenePath::stepFromObject(std::string_view name) {
    // Object properties are tested first, so a component field called "position" cannot be reached
    // from an object, only from its component.
    if (isObjectProperty(name)) {
        name_ = name;
        kind_ = Kind::ObjectProperty;
        return true;
    }
    // The order of the component list decides when two components have a field of this name: the
    // first one wins.
    for (const auto& owned : object_->components()) {
        Component& component = *owned;
        const FieldInfo* field = engine_->classes().of(typeid(component)).findField(name);
        if (field != nullptr) {
            takeField(*field, field->classLevel ? nullptr : &component);
            return true;
        }
    }
    return false;
}

void ScenePath::takeField(const FieldInfo& field, Component* owner) {
    field_ = &field;
    owner_ = owner;
    // Indices belong to the current field only. In A.list[1].other[0] the 1 was used up when the
    // reference was followed, and just the 0 stays.
    indices_.clear();
    kind_ = Kind::Field;
}

void ScenePath::index(std::string_view digits) {
    std::size_t i = 0;
    // The whole text must be a plain unsigned number: "", "-1" and "2x" are all refused.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    if (kind_ != Kind::Field || error != std::errc() || end != digits.data() + digits.size()) {
        throw CommandError(path_ + ": [" + std::string(digits) + "] is not an index of a list field");
    }
    indices_.push_back(i);
    (void)fieldValue();  // fails now for a non-list or an index past the end
}

// Replaces a field by what its current value, indices included, refers to. Anything that is not an
// object or component reference throws, with separate messages for an empty reference and a value
// of another type.
void ScenePath::enterReference() {
    const Value value = fieldValue();
    if (const ObjectHandle* handle = value.as<ObjectHandle>()) {
        object_ = handle->get();
        kind_ = Kind::Object;
    } else if (const ComponentValue* component = value.as<ComponentValue>(); component && component->object) {
        component_ = component->component;
        kind_ = Kind::Component;
    } else if (value.isNone()) {
        throw CommandError(path_ + ": '" + field_->name + "' refers to nothing");
    } else {
        throw CommandError(path_ + ": '" + field_->name + "' is not a reference");
    }
    // A handle can outlast its object and then yields null, which later steps would dereference.
    if (kind_ == Kind::Object && object_ == nullptr) {
        throw CommandError(path_ + ": '" + field_->name + "' refers to a destroyed object");
    }
}

Value ScenePath::fieldValue() const {
    Value value = field_->get(owner_);
    for (const std::size_t i : indices_) {
        // The element lies inside `value`, so it is copied into a Value of its own before the
        // assignment replaces the list that holds it.
        value = Value(element(value, i, path_));
    }
    return value;
}

Value ScenePath::get() const {
    switch (kind_) {
        case Kind::Store: return Value(engine_->readSetting(name_));
        case Kind::Engine:
            if (name_ == "frame") {
                return Value(static_cast<int32_t>(engine_->frame()));
            }
            if (name_ == "time") {
                return Value(static_cast<float>(engine_->time()));
            }
            if (name_ == "scene") {
                return Value(static_cast<int32_t>(engine_->sceneLoads()));
            }
            return Value(engine_->audio().masterVolume());
        case Kind::Field: return fieldValue();
        case Kind::Object: return Value(object_->handle());
        case Kind::Component: return Value(ComponentValue{component_->gameObject().handle(), component_});
        case Kind::ObjectProperty: break;
    }
    // Only an object property gets this far; the other kinds have returned.
    const Transform& t = object_->transform();
    if (name_ == "active") {
        return Value(object_->activeSelf());
    }
    // active is the object's own flag, while visible is the engine's answer for its place in the
    // hierarchy, so the two can differ.
    if (name_ == "visible") {
        return Value(object_->activeInHierarchy());
    }
    if (name_ == "position") {
        return Value(t.position());
    }
    if (name_ == "localPosition") {
        return Value(t.localPosition());
    }
    return Value(t.rotation());
}

void ScenePath::set(std::string_view text) {
    switch (kind_) {
        case Kind::Store: {
            // Settings are written as integers only; other text fails in parseIntText before the
            // store is touched.
            engine_->writeSetting(name_, parseIntText(text));
            return;
        }
        case Kind::Engine: throw CommandError(path_ + " cannot be set");
        case Kind::Object:
        case Kind::Component: throw CommandError(path_ + " is an object; name one of its properties");
        case Kind::ObjectProperty: setObjectProperty(text); return;
        case Kind::Field: break;
    }
    if (!field_->set) {
        throw CommandError(path_ + " cannot be set");
    }
    FieldType type = field_->type;
    if (!indices_.empty()) {
        // With an index the text is read as the list's element type, not as a list.
        type = FieldType{type.element, type.element, type.componentType};
    }
    Value value = parseValueText(text, type, engine_->world(), engine_->assets());
    if (!indices_.empty()) {
        // A field can only be set as a whole, so one element is changed by reading the list,
        // replacing the item and writing everything back: setting [2] to 7 in (1, 2, 3) hands over
        // (1, 2, 7).
        Value whole = field_->get(owner_);
        replaceElement(whole, indices_, 0, std::move(value));
        value = std::move(whole);
    }
    try {
        // A class-level field has no owner, so its rules are checked without an object.
        const GameObject* object = owner_ != nullptr ? &owner_->gameObject() : nullptr;
        setChecked(*field_, owner_, value, RuleContext{&engine_->classes(), &engine_->assets(), object});
    } catch (const EngineError& error) {
        // The field's own rules speak of the value alone; the path is put in front so the script's
        // author sees which target refused it.
        throw CommandError(path_ + ": " + error.what());
    }
}

void ScenePath::setObjectProperty(std::string_view text) {
    const World& world = engine_->world();
    if (name_ == "visible") {
        throw CommandError(path_ + " cannot be set; set active");
    }
    if (name_ == "active") {
        object_->setActive(*parseValueText(text, FieldType{ValueKind::Bool}, world, engine_->assets()).as<bool>());
        return;
    }
    const Vec3 v = *parseValueText(text, FieldType{ValueKind::Vec3}, world, engine_->assets()).as<Vec3>();
    Transform& t = object_->transform();
    if (name_ == "position") {
        t.setPosition(v);
    } else if (name_ == "localPosition") {
        t.setLocalPosition(v);
    } else {
        // Rotation is given as three Euler angles and stored as a quaternion.
        t.setRotation(Quat::fromEuler(v));
    }
}

}  // namespace orbitra
