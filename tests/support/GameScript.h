#pragma once

// A script carried out by the runner over the game's own data, from the state a fresh process
// starts in, as outside checks drive the game.

#include <string>

#include "automation/RunnerFixture.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {

inline RunResult runGameScript(const std::string& script) {
    restoreProcessStartFields();
    RunResult run = runScriptWith(gameAssets().classes, ORBITRA_ASSETS_DIR, script);
    restoreProcessStartFields();
    return run;
}

}  // namespace orbitra::test
