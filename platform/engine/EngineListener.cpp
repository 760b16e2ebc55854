/*
 * Gives warnings a default outlet, standard error, for listeners that don't override the hook.
 */
#include "engine/EngineListener.h"

#include <iostream>

#include "data/MessageText.h"

namespace orbitra {

void EngineListener::warning(std::string_view message) {
    std::cerr << "orbitra: warning: " << oneLine(message) << '\n';
}

}  // namespace orbitra
