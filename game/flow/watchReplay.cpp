/*
 * Records a press in one static flag, so presses before it is taken merge into one request.
 */
#include "flow/watchReplay.h"

#include "flow/gameManager.h"

namespace orbitra::game {

void watchReplay::watch() {
    sceneInstance<gameManager>().clickSound();
    asked = true;
}

}  // namespace orbitra::game
