#include "obstacles/remember.h"

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"

namespace orbitra::game {

void remember::onCollisionEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || onlyOnce) {
        return;
    }
    onlyOnce = true;
    showme();
}

void remember::hideMe() {
    setVisible(false);
    vanishEff->setActive(true);
}

void remember::showme() {
    setVisible(true);
    showEff->setActive(true);
}

// The hurdle's own mesh and its optional further pieces go together.
void remember::setVisible(bool visible) {
    gameObject().component<MeshRenderer>().enabled = visible;
    if (parts) {
        parts->setActive(visible);
    }
}

}  // namespace orbitra::game
