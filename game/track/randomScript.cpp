#include "track/randomScript.h"

#include <cstddef>

#include "orbitra/Random.h"

namespace orbitra::game {

// Entries come in pairs (0 and 1, 2 and 3, ...); a last entry without a partner is left as it is.
void randomScript::start() {
    for (std::size_t i = 0; i + 1 < objects.size(); i += 2) {
        rand = random().range(0, 2);
        const bool keepFirst = rand == 1;
        objects[keepFirst ? i + 1 : i]->setActive(false);
        objects[keepFirst ? i : i + 1]->setActive(true);
    }
}

}  // namespace orbitra::game
