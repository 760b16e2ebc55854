/*
 * Switches two objects off on each player entry, with no once-only flag because a repeat sets the
 * same state.
 */
#include "obstacles/tutorial.h"

#include "orbitra/GameObject.h"

namespace orbitra::game {

void tutorial::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    fingure->setActive(false);
    fingure2->setActive(false);
}

}  // namespace orbitra::game
