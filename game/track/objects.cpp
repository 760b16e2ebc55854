#include "track/objects.h"

#include "flow/gameManager.h"
#include "orbitra/Render.h"

namespace orbitra::game {

namespace {

// The scheme's hurdle colour is applied a moment after the piece appears.
constexpr float kColourDelaySeconds = 0.2f;

}  // namespace

void objects::start() {
    if (hurdel) {
        invoke("changeColorifHurdel", kColourDelaySeconds);
    }
}

void objects::changeColorifHurdel() { gameObject().component<MeshRenderer>().ownMaterial().color = gameManager::hC; }

}  // namespace orbitra::game
