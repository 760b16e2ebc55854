/*
 * Switches three objects on at the player's first entry; the flag set then turns later entries
 * away.
 */
#include "obstacles/triggerMeshRender.h"

#include "orbitra/GameObject.h"

namespace orbitra::game {

void triggerMeshRender::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || onlyOnce) {
        return;
    }
    onlyOnce = true;
    for (const ObjectHandle* shown : {&myObject, &squareCollected, &trailObj}) {
        (*shown)->setActive(true);
    }
}

}  // namespace orbitra::game
