#pragma once

// A script carried out by the runner over the game's own data, from the state a fresh process
// starts in, as outside checks drive the game.

#include <gtest/gtest.h>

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

// The lines a script that must run cleanly printed: a failure or a message is the test's failure.
inline Lines runCleanGameScript(const std::string& script) {
    const RunResult run = runGameScript(script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.lines;
}

}  // namespace orbitra::test
