/*
 * Turns the text of one scene or prefab file into a PrefabDesc. A section reader calls back
 * section() at each header and key() at each key; section() picks the object, component or
 * behaviour that the following keys fill, and key() sends them there. Component values go straight
 * into the instance the description holds, while behaviour values are tried on a scratch instance
 * and recorded as assignments. Rules that need a complete object run when the next object opens or
 * the file ends, and @name references are resolved after the whole text is read. State stays in
 * the loader between calls, so a paused load can go on.
 */
#include "data/SceneFileLoader.h"

#include <algorithm>

#include "data/AssetLibrary.h"
#include "data/FieldCheck.h"
#include "data/KeyRule.h"
#include "data/MessageText.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

// Each lambda dereferences as<T>() without a test, so T must be the type the parser produces for
// the kind beside it. Rows without a range take any number; fogStart = -1 is refused before its
// lambda runs.
const KeyRule<RenderSettings> kSceneKeys[] = {
    {"fog", ValueKind::Bool, [](RenderSettings& s, const Value& v) { s.fog = *v.as<bool>(); }},
    {"fogColor", ValueKind::Rgba, [](RenderSettings& s, const Value& v) { s.fogColor = *v.as<Rgba>(); }},
    {"fogStart", ValueKind::Float, [](RenderSettings& s, const Value& v) { s.fogStart = *v.as<float>(); },
     NumberRange::notNegative()},
    {"fogEnd", ValueKind::Float, [](RenderSettings& s, const Value& v) { s.fogEnd = *v.as<float>(); },
     NumberRange::notNegative()},
    {"ambient", ValueKind::Rgba, [](RenderSettings& s, const Value& v) { s.ambient = *v.as<Rgba>(); }},
};

// An object's name and parent come from its header, not from here. Keys left out keep the
// ObjectDesc defaults, such as a scale of one. The parser delivers a rotation as Euler angles in a
// Vec3, which is why the Quat row reads a Vec3 and converts it.
const KeyRule<ObjectDesc> kObjectKeys[] = {
    {"tag", ValueKind::String, [](ObjectDesc& o, const Value& v) { o.tag = *v.as<std::string>(); }},
    {"active", ValueKind::Bool, [](ObjectDesc& o, const Value& v) { o.active = *v.as<bool>(); }},
    {"position", ValueKind::Vec3, [](ObjectDesc& o, const Value& v) { o.position = *v.as<Vec3>(); }},
    {"rotation", ValueKind::Quat, [](ObjectDesc& o, const Value& v) { o.rotation = Quat::fromEuler(*v.as<Vec3>()); }},
    {"scale", ValueKind::Vec3, [](ObjectDesc& o, const Value& v) { o.scale = *v.as<Vec3>(); }},
};

// Looks into nested lists too; an empty list holds none.
bool holdsLocalRef(const Value& value) {
    const auto* list = value.as<Value::Array>();
    return value.as<LocalRef>() != nullptr ||
           (list != nullptr && std::any_of(list->begin(), list->end(), holdsLocalRef));
}

// The value with every object reference left empty: what checking a field needs, before the
// objects of a copy exist.
Value withoutLocalRefs(const Value& value) {
    if (value.as<LocalRef>() != nullptr) {
        return Value();
    }
    // The list keeps its length and order, so a rule on the items still sees them all: [@a, @b]
    // becomes two empty values, not an empty list.
    if (const auto* list = value.as<Value::Array>()) {
        Value::Array items;
        items.reserve(list->size());
        for (const Value& item : *list) {
            items.push_back(withoutLocalRefs(item));
        }
        return Value(std::move(items));
    }
    return value;
}

}  // namespace

// The lexer keeps a view of the text, and the registry and library are held by address, so all
// three must outlive the loader. The value parser gets refs_, so the references it meets land in
// the table that read() resolves.
SceneFileLoader::SceneFileLoader(std::string file, std::string_view text, const ClassRegistry& classes,
                                 const AssetLibrary& library)
    : classes_(&classes),
      library_(&library),
      lexer_(text, std::move(file)),
      values_(lexer_, ValueNames{&library, &refs_}) {}

// An empty pause cannot stop the load, so there is no false result to pass on.
void SceneFileLoader::loadPrefab(PrefabDesc& prefab) { loadPrefab(prefab, {}); }

void SceneFileLoader::loadScene(SceneDesc& scene) { loadScene(scene, {}); }

bool SceneFileLoader::loadPrefab(PrefabDesc& prefab, const LoadPause& pause) {
    if (!read("prefab", prefab, nullptr, pause)) {
        return false;
    }
    // The lexer is at the end of the text by now, so the error points back at the [prefab] header.
    // A scene may have no objects.
    if (prefab.objects.empty()) {
        lexer_.failAt(headerLine_, "a prefab needs an [object]");
    }
    return true;
}

// Passing render settings is also what marks the file as a scene: a null settings_ means prefab in
// the checks below.
bool SceneFileLoader::loadScene(SceneDesc& scene, const LoadPause& pause) {
    return read("scene", scene.content, &scene.renderSettings, pause);
}

// Returns false when paused; call again with the same description to go on. Later calls keep the
// reader, desc_ and settings_ of the first, yet resolve the references in the description passed
// in, so the two must be the same object and stay in place.
bool SceneFileLoader::read(std::string_view fileKind, PrefabDesc& desc, RenderSettings* settings,
                           const LoadPause& pause) {
    if (!reader_) {
        fileKind_ = fileKind;
        desc_ = &desc;
        settings_ = settings;
        reader_.emplace(lexer_, fileKind);
    }
    if (!reader_->read(*this, pause)) {
        return false;
    }
    // No further [object] header follows the last object, so its requirements are checked here.
    // This also completes behaviourLines_, which checkEveryReferenceSet() walks.
    checkRequirements();
    refs_.resolve(desc, names_, *classes_, lexer_);
    checkEveryReferenceSet();
    return true;
}

void SceneFileLoader::section(const SectionHeader& header) {
    if (header.kind == fileKind_) {
        header.expectBare(lexer_);
        headerLine_ = header.line;
        section_ = Section::File;
    } else if (header.kind == "object") {
        openObject(header);
    } else if (header.kind == "component" || header.kind == "behaviour") {
        openClass(header, header.kind == "behaviour");
    } else {
        lexer_.fail(concat({"unknown section [", header.kind, "]; a ", fileKind_,
                            " holds [object], [component] and [behaviour] sections"}));
    }
}

void SceneFileLoader::openObject(const SectionHeader& header) {
    const std::string& name = header.expectArgument(lexer_, "a name");
    header.refuseParams(lexer_, "parent");
    int32_t parent = -1;
    // The lookup comes before this object's own name is added, so an object cannot be its own
    // parent, and a parent's index is always lower than its child's.
    if (const std::string* parentName = header.findParam("parent")) {
        const auto found = names_.find(*parentName);
        if (found == names_.end()) {
            lexer_.fail("no object '" + *parentName + "' above this one to be its parent");
        }
        parent = found->second;
    }
    // Must run before the new object is appended, because it takes the last object in the
    // description as the owner of the pending behaviours.
    checkRequirements();
    if (settings_ == nullptr && !desc_->objects.empty() && parent < 0) {
        lexer_.fail("a prefab has one root, so '" + name + "' needs a parent");
    }
    // The size before appending is the index the new object will get. A duplicate name makes
    // emplace report false and leaves the first entry alone.
    if (!names_.emplace(name, static_cast<int32_t>(desc_->objects.size())).second) {
        lexer_.fail("there is already an object '" + name + "' in this file");
    }
    // depths_ runs parallel to the objects. A root has depth 1, its child 2, so each depth comes
    // from the parent's entry without walking up the tree.
    const int depth = parent < 0 ? 1 : depths_[static_cast<std::size_t>(parent)] + 1;
    if (depth > kMaxDepth) {
        lexer_.fail(concat({"'", name, "' would be ", std::to_string(depth), " objects deep; objects nest at most ",
                            std::to_string(kMaxDepth), " deep"}));
    }
    depths_.push_back(depth);
    ObjectDesc& object = desc_->objects.emplace_back();
    object.name = name;
    object.parent = parent;
    section_ = Section::Object;
}

void SceneFileLoader::openClass(const SectionHeader& header, bool behaviour) {
    const std::string kind(header.kind);
    if (desc_->objects.empty()) {
        lexer_.fail("[" + kind + "] belongs to an object; put an [object] section above it");
    }
    const std::string& className = header.expectArgument(lexer_, "a class name");
    header.refuseParams(lexer_);
    const ClassInfo* cls = classes_->find(className);
    if (cls == nullptr) {
        lexer_.fail("unknown " + kind + " class '" + className + "'");
    }
    // The section word must match the kind of class; an engine component under [behaviour] fails
    // with the header to write instead.
    if (cls->isBehaviour != behaviour) {
        lexer_.fail("'" + className + "' is " +
                    (behaviour ? "an engine component; write [component " : "a behaviour; write [behaviour ") +
                    className + "]");
    }
    class_ = cls;
    ObjectDesc& object = desc_->objects.back();
    // Both lists grow together, so behaviours_[i] is the scratch instance and line of
    // object.behaviours[i] until checkRequirements() clears them.
    if (behaviour) {
        object.behaviours.push_back({cls, true, {}});
        behaviours_.push_back({cls->create(), header.line});
        section_ = Section::Behaviour;
    } else {
        // The description shares this instance as const; componentKey() goes on filling it through
        // prototype_ after it has been added.
        prototype_ = cls->create();
        object.components.push_back(prototype_);
        section_ = Section::Component;
    }
}

void SceneFileLoader::key(std::string_view key, int line) {
    switch (section_) {
        case Section::File: fileKey(key); break;
        case Section::Object:
            applyKey<ObjectDesc>(kObjectKeys, key, "object", values_, lexer_, desc_->objects.back());
            break;
        case Section::Component: componentKey(key, line); break;
        case Section::Behaviour: behaviourKey(key, line); break;
    }
}

void SceneFileLoader::fileKey(std::string_view key) {
    if (settings_ == nullptr) {
        lexer_.fail(concat({"[prefab] takes no keys; '", key, "' belongs in a section below it"}));
    }
    applyKey<RenderSettings>(kSceneKeys, key, "scene", values_, lexer_, *settings_);
}

void SceneFileLoader::componentKey(std::string_view key, int line) {
    const FieldInfo& field = settableField(key);
    const Value value = values_.parse(field.type, key);
    try {
        // A list value can end on a later line than its key, so a broken rule is reported at the
        // key's line, not the lexer's.
        setChecked(field, prototype_.get(), value, RuleContext{classes_, library_});
    } catch (const EngineError& error) {
        lexer_.failAt(line, error.what());
    }
}

void SceneFileLoader::behaviourKey(std::string_view key, int line) {
    // A class with its own field named enabled gets the value there; otherwise the word sets the
    // description's flag. The flag does not reach the scratch instance, so a disabled behaviour
    // still has its requirements checked.
    if (key == "enabled" && class_->findField(key) == nullptr) {
        currentBehaviour().enabled = *values_.parse(FieldType{ValueKind::Bool}, key).as<bool>();
        return;
    }
    const FieldInfo& field = settableField(key);
    Value value = values_.parse(field.type, key);
    // Checking leaves the value as parsed, so the stored assignment still holds its references for
    // resolve() to fill in.
    validate(field, value, line);
    currentBehaviour().fields.push_back({&field, std::move(value)});
}

// The returned field belongs to the class's own list. Behaviour assignments keep its address, and
// checkReferencesSet() compares by it, so it must not be copied.
const FieldInfo& SceneFileLoader::settableField(std::string_view key) const {
    const FieldInfo* field = class_->findField(key);
    if (field == nullptr) {
        lexer_.fail(concat({class_->name, " has no field '", key, "'"}));
    }
    if (field->classLevel) {
        lexer_.fail("'" + field->name + "' belongs to the class " + class_->name + ", not to its objects");
    }
    if (!field->set) {
        lexer_.fail("'" + field->name + "' of " + class_->name + " is read-only");
    }
    return *field;
}

// References are left empty: the objects they name do not exist yet, and resolving them checks
// what the field needs of them.
void SceneFileLoader::validate(const FieldInfo& field, const Value& value, int line) {
    // Setting the scratch instance does more than test the value: a requirement can depend on
    // field values, and checkRequirements() reads them from there.
    try {
        const RuleContext context{classes_, library_};
        if (holdsLocalRef(value)) {
            setChecked(field, currentScratch(), withoutLocalRefs(value), context);
        } else {
            setChecked(field, currentScratch(), value, context);
        }
    } catch (const EngineError& error) {
        lexer_.failAt(line, error.what());
    }
}

// Once an object's sections are read, each behaviour on it finds the components its class needs.
void SceneFileLoader::checkRequirements() {
    // Also covers the first [object] of a file, when there is no last object to take.
    if (behaviours_.empty()) {
        return;
    }
    const ObjectDesc& object = desc_->objects.back();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        const ClassInfo& cls = *object.behaviours[i].cls;
        // Lines are added object by object in file order, the order in which
        // checkEveryReferenceSet() visits the behaviours, so one iterator can pair them up.
        behaviourLines_.push_back(behaviours_[i].line);
        for (const ComponentRequirement& requirement : cls.requirements) {
            // The test waits for the whole object because a component may be written below the
            // behaviour that needs it, and a later key may change whether the requirement applies.
            if (requirementApplies(cls, requirement, *behaviours_[i].scratch) &&
                !carries(object, requirement.component, *classes_)) {
                lexer_.failAt(behaviours_[i].line, missingRequirementMessage(cls.name, requirement, object.name));
            }
        }
    }
    behaviours_.clear();
}

// Last, once what each reference names is known to fit it: every behaviour holds each reference
// its author must set.
void SceneFileLoader::checkEveryReferenceSet() const {
    auto line = behaviourLines_.begin();
    for (const ObjectDesc& object : desc_->objects) {
        for (const BehaviourDesc& behaviour : object.behaviours) {
            checkReferencesSet(behaviour, *line++);
        }
    }
}

void SceneFileLoader::checkReferencesSet(const BehaviourDesc& behaviour, int line) const {
    for (const FieldInfo& field : behaviour.cls->fields) {
        if (!field.rules.required) {
            continue;
        }
        const auto assigned = std::find_if(behaviour.fields.begin(), behaviour.fields.end(),
                                           [&field](const FieldAssignment& a) { return a.field == &field; });
        // Fails both when the file leaves the field out and when it assigns an empty reference.
        // Just the file's assignments count, not a value the class sets itself.
        if (assigned == behaviour.fields.end() || !refersToSomething(assigned->value)) {
            lexer_.failAt(line, unsetReferenceMessage(behaviour.cls->name, field.name));
        }
    }
}

}  // namespace orbitra
