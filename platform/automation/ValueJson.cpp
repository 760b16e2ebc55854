/*
 * Turns a Value into JSON by visiting the variant inside it and choosing the output from the type
 * it holds. Simple types map to one JSON call, vectors and colours go through writeFloats, and
 * object references go through writeObjectId. Arrays call writeValue again for each element, so
 * nesting in the value becomes nesting in the JSON.
 */
#include "automation/ValueJson.h"

#include <type_traits>

#include "data/PrefabDesc.h"
#include "orbitra/Animation.h"
#include "orbitra/GameObject.h"

namespace orbitra {

namespace {

void writeFloats(JsonWriter& json, std::initializer_list<float> values) {
    json.beginArray();
    for (const float v : values) {
        json.number(v);
    }
    json.endArray();
}

// The handle is resolved at the moment of writing, so one that no longer leads to an object prints
// null, not a stale id.
void writeObjectId(JsonWriter& json, const ObjectHandle& handle) {
    if (const GameObject* object = handle.get()) {
        json.number(static_cast<int64_t>(object->id()));
    } else {
        json.null();
    }
}

}  // namespace

void writeValue(JsonWriter& json, const Value& value) {
    std::visit(
        [&json](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Nothing, and an index that only means something inside a prefab, are both null.
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, LocalRef>) {
                json.null();
            } else if constexpr (std::is_same_v<T, bool>) {
                json.boolean(v);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                json.number(static_cast<int64_t>(v));
            } else if constexpr (std::is_same_v<T, float>) {
                json.number(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                json.string(v);
            } else if constexpr (std::is_same_v<T, Vec2>) {
                writeFloats(json, {v.x, v.y});
            } else if constexpr (std::is_same_v<T, Vec3>) {
                writeFloats(json, {v.x, v.y, v.z});
            } else if constexpr (std::is_same_v<T, Quat>) {
                // A rotation comes out as three numbers, not its four components, which matches
                // the x,y,z form parseValueText reads for a rotation field.
                const Vec3 euler = v.euler();
                writeFloats(json, {euler.x, euler.y, euler.z});
            } else if constexpr (std::is_same_v<T, Rgba>) {
                writeFloats(json, {v.r, v.g, v.b, v.a});
            } else if constexpr (std::is_same_v<T, ObjectHandle>) {
                writeObjectId(json, v);
            } else if constexpr (std::is_same_v<T, ComponentValue>) {
                // Only the owning object is written, so two components of the same object print
                // the same id.
                writeObjectId(json, v.object);
            } else if constexpr (std::is_same_v<T, PrefabRef>) {
                v.prefab ? json.string(v.prefab->name) : json.null();
            } else if constexpr (std::is_same_v<T, MaterialRef> || std::is_same_v<T, ClipRef>) {
                v ? json.string(v->name) : json.null();
            } else {
                // What is left must be a sequence of Value: a new variant type that cannot be
                // looped over fails to compile here until it gets its own branch. An empty
                // sequence prints as an empty array.
                json.beginArray();
                for (const Value& item : v) {
                    writeValue(json, item);
                }
                json.endArray();
            }
        },
        value.data);
}

}  // namespace orbitra
