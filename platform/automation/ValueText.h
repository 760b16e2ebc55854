#pragma once

#include <cstdint>
#include <string_view>

#include "orbitra/ClassInfo.h"
#include "orbitra/Value.h"

namespace orbitra {

class AssetLibrary;
class World;

// Reads a `set` value written for a field of the given type: true/false, integers, numbers,
// texts, x,y / x,y,z / r,g,b,a (Euler degrees for rotations), #ID or @NAME for an object (or its
// component), a prefab or clip by name, null for none. Throws CommandError when it does not fit.
int32_t parseIntText(std::string_view text);
float parseNumberText(std::string_view text);
Value parseValueText(std::string_view text, const FieldType& type, const World& world, const AssetLibrary& assets);

}  // namespace orbitra
