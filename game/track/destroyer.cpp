/*
 * Destroys an entering object if `everything` is set or its tag is "hurdel" or "normal".
 */
#include "track/destroyer.h"

#include "orbitra/Physics.h"

namespace orbitra::game {

void destroyer::onTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    if (everything || object.compareTag("hurdel") || object.compareTag("normal")) {
        destroy(object);
    }
}

}  // namespace orbitra::game
