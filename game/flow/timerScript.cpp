// timerScript: the continue screen's countdown from "10" to "0", one step a second, then a reload
// of the scene. It runs as a routine of this behaviour, so it ends as soon as the
// continue screen that carries it is deactivated.

#include "flow/timerScript.h"

#include <string>

#include "GameRules.h"

namespace orbitra::game {

void timerScript::startCC() { startRoutine(tttt()); }

Routine timerScript::tttt() {
    // "10", wait a second, "9", ..., "1", wait a second, then "0" and the reload at once.
    for (int second = 10;; --second) {
        t->text = std::to_string(second);
        if (second == 0) {
            break;
        }
        co_await waitSeconds(1.0f);
    }
    loadScene(kMainScene);
}

}  // namespace orbitra::game
