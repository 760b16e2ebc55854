/*
 * Decides whether a collider counts for contacts, from its own flag and its object's state.
 */
#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"

namespace orbitra {

bool Collider::participates() const {
    const GameObject& object = gameObject();
    return enabled && object.alive() && object.activeInHierarchy();
}

}  // namespace orbitra
