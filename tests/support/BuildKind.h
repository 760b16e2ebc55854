#pragma once

// Which build the tests run in. The level bot's proofs over many levels, and the content checks that
// play every level, run in the optimised build only: under the sanitizers they cost minutes and find
// nothing a one-level proof does not.

namespace orbitra::test {

constexpr bool kOptimisedBuild = ORBITRA_OPTIMISED_BUILD;

}  // namespace orbitra::test
