/*
 * Writes warnings to standard error unless a subclass overrides the hook.
 */
#include "engine/EngineListener.h"

#include <iostream>

namespace orbitra {

void EngineListener::warning(std::string_view message) { std::cerr << "orbitra: warning: " << message << '\n'; }

}  // namespace orbitra
