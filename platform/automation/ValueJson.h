#pragma once

#include "automation/JsonWriter.h"
#include "orbitra/Value.h"

namespace orbitra {

// Writes a field value as the runner prints it: numbers, strings, booleans, arrays; vectors and
// colours as arrays, rotations as Euler angles in degrees; an object or a component as its
// object's id; a prefab, material or clip by name; none as null.
void writeValue(JsonWriter& json, const Value& value);

}  // namespace orbitra
