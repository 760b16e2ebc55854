/*
 * Runs one chain of two calls that schedule each other: by default hidden at 1 s, shown at 2 s,
 * hidden at 3 s.
 */
#include "obstacles/activateDeactivate.h"

#include "orbitra/GameObject.h"

namespace orbitra::game {

void activateDeactivate::start() { invoke("deactivate", timeAfter); }

void activateDeactivate::deactivate() {
    gameObject().setActive(false);
    invoke("activate", vanishTime);
}

void activateDeactivate::activate() {
    gameObject().setActive(true);
    invoke("deactivate", againActive);
}

}  // namespace orbitra::game
