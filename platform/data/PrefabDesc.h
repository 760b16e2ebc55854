#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/ClassInfo.h"
#include "orbitra/Component.h"
#include "orbitra/Render.h"
#include "orbitra/Value.h"

namespace orbitra {

// A scene-set field value. Values may name objects of the same description (LocalRef), which
// each copy resolves to its own objects.
struct FieldAssignment {
    const FieldInfo* field = nullptr;
    Value value;
};

struct BehaviourDesc {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    std::vector<FieldAssignment> fields;
};

struct ObjectDesc {
    std::string name;
    std::string tag;
    bool active = true;
    int32_t parent = -1;  // index of an earlier object of the same description, or -1 for a root
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();
    std::vector<std::shared_ptr<const Component>> components;  // engine components, copied into each build
    std::vector<BehaviourDesc> behaviours;
};

// An immutable object tree. A prefab has one root, objects[0]; parents always come before children.
struct PrefabDesc {
    std::string name;
    std::vector<ObjectDesc> objects;
};

// A scene is an object tree with any number of roots, and its render settings.
struct SceneDesc {
    std::string name;
    PrefabDesc content;
    RenderSettings renderSettings;
};

}  // namespace orbitra
