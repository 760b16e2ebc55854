#pragma once

#include "automation/JsonWriter.h"

namespace orbitra {

class Engine;
class GameObject;

// The runner's `objects` listing: live objects in creation order with id, name, tag, prefab,
// active, visible and world position.
void writeObjectList(JsonWriter& json, const Engine& engine);
// The runner's `dump`: the whole scene with every object's placement, components and fields.
void writeScene(JsonWriter& json, Engine& engine);

}  // namespace orbitra
