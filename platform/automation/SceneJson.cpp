/*
 * Writes the world as JSON at two depths: a short listing and a full dump. Both walk the world's
 * objects, skip those no longer alive and start each entry with writeIdentity, so the shared
 * members agree. The dump adds the parent, the full placement and the components, whose fields it
 * finds through the class registry instead of knowing any component type.
 */
#include "automation/SceneJson.h"

#include "automation/ValueJson.h"
#include "data/PrefabDesc.h"
#include "engine/Engine.h"

namespace orbitra {

namespace {

void writeVec3(JsonWriter& json, Vec3 v) { json.beginArray().number(v.x).number(v.y).number(v.z).endArray(); }

// Expects an object already opened by the caller and leaves it open for more members. "active" is
// the object's own flag, while "visible" also depends on the objects above it.
void writeIdentity(JsonWriter& json, const GameObject& object) {
    json.key("id").number(static_cast<int64_t>(object.id()));
    json.key("name").string(object.name());
    json.key("tag").string(object.tagName());
    json.key("prefab");
    object.prefab() != nullptr ? json.string(object.prefab()->name) : json.null();
    json.key("active").boolean(object.activeSelf());
    json.key("visible").boolean(object.activeInHierarchy());
}

void writeComponent(JsonWriter& json, const Component& component, const ClassRegistry& classes) {
    // typeid on the reference gives the component's runtime class, so the fields of the actual
    // class are listed, not those of Component.
    const ClassInfo& cls = classes.of(typeid(component));
    json.beginObject().key("type").string(cls.name);
    if (cls.isBehaviour) {
        json.key("enabled").boolean(component.enabled);
    }
    for (const FieldInfo& field : cls.fields) {
        // A class-level field has one value for the whole class, so writeClassFields writes it
        // once instead of repeating it in each component.
        if (!field.classLevel) {
            json.key(field.name);
            writeValue(json, field.get(&component));
        }
    }
    json.endObject();
}

void writeObject(JsonWriter& json, const GameObject& object, const ClassRegistry& classes) {
    json.beginObject();
    writeIdentity(json, object);
    json.key("parent");
    // The parent is given by id, which a reader can match to another entry's "id"; an object with
    // no parent gets null.
    object.parent() != nullptr ? json.number(static_cast<int64_t>(object.parent()->id())) : json.null();
    const Transform& t = object.transform();
    json.key("position");
    writeVec3(json, t.position());
    json.key("rotation");
    writeVec3(json, t.eulerAngles());
    json.key("scale");
    // The scale is relative to the parent, unlike the position above.
    writeVec3(json, t.localScale());
    json.key("components").beginArray();
    for (const auto& component : object.components()) {
        writeComponent(json, *component, classes);
    }
    json.endArray().endObject();
}

void writeClassFields(JsonWriter& json, const ClassRegistry& classes) {
    json.key("classFields").beginObject();
    for (const auto& cls : classes.all()) {
        for (const FieldInfo& field : cls->fields) {
            if (field.classLevel) {
                // The key has the form Class.field, the same text that ScenePath accepts for a
                // class-level field.
                json.key(cls->name + "." + field.name);
                // There is no instance to read from, so the getter is called with null; that is
                // valid for class-level fields alone.
                writeValue(json, field.get(nullptr));
            }
        }
    }
    json.endObject();
}

}  // namespace

void writeObjectList(JsonWriter& json, const Engine& engine) {
    json.beginObject().key("objects").beginArray();
    for (const GameObject* object : engine.world().objects()) {
        // The world's list can still hold objects that are no longer alive, so they are passed
        // over here and in writeScene.
        if (!object->alive()) {
            continue;
        }
        json.beginObject();
        writeIdentity(json, *object);
        json.key("position");
        writeVec3(json, object->transform().position());
        json.endObject();
    }
    json.endArray().endObject();
}

void writeScene(JsonWriter& json, Engine& engine) {
    const RenderSettings& render = engine.world().renderSettings();
    json.beginObject();
    json.key("frame").number(static_cast<int64_t>(engine.frame()));
    json.key("time").number(engine.time());
    json.key("scene").string(engine.sceneName());
    json.key("loads").number(static_cast<int64_t>(engine.sceneLoads()));
    json.key("volume").number(engine.audio().masterVolume());
    json.key("fog").boolean(render.fog);
    json.key("fogColor")
        .beginArray()
        .number(render.fogColor.r)
        .number(render.fogColor.g)
        .number(render.fogColor.b)
        .number(render.fogColor.a)
        .endArray();
    writeClassFields(json, engine.classes());
    json.key("objects").beginArray();
    for (const GameObject* object : engine.world().objects()) {
        if (object->alive()) {
            writeObject(json, *object, engine.classes());
        }
    }
    json.endArray().endObject();
}

}  // namespace orbitra
