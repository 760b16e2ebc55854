#pragma once

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::game {

// The table of the game's behaviour classes: every class the scene files may name.
void registerGameClasses(ClassRegistry& registry);

}  // namespace orbitra::game
