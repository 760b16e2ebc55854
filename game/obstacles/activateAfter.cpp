/*
 * Schedules three independent delayed calls by the names registered in reflect.
 */
#include "obstacles/activateAfter.h"

#include "orbitra/GameObject.h"

namespace orbitra::game {

namespace {

// Tested when the delay ends, not when start() schedules the call.
void showIfSet(const ObjectHandle& object) {
    if (object) {
        object->setActive(true);
    }
}

}  // namespace

void activateAfter::start() {
    invoke("acto", t);
    invoke("acto2", t2);
    invoke("acto3", t3);
}

void activateAfter::acto() { showIfSet(obj); }

void activateAfter::acto2() { showIfSet(obj2); }

void activateAfter::acto3() { showIfSet(obj3); }

}  // namespace orbitra::game
