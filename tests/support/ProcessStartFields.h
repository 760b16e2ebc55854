#pragma once

// The game's class-level fields as the test process started: taken before the first test runs and
// put back by each game test, so every test starts as a fresh process would.

namespace orbitra::test {

// Puts every class-level field of the game's classes back at its value at process start.
void restoreProcessStartFields();

}  // namespace orbitra::test
