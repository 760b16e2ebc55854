/*
 * Loads scenes with paired objects under a range of seeds and checks that one of each pair stays
 * active, while an entry without a partner is not switched on. Fixed seeds keep the outcomes
 * repeatable.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"

namespace orbitra::test {
namespace {

using PairChoiceTest = TrackFixture;

TEST_F(PairChoiceTest, FourEntriesKeepExactlyOneOfEachPair) {
    int firstKept[2] = {0, 0};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        play("Pairs", {.seed = seed});
        EXPECT_NE(active("a0"), active("a1"));
        EXPECT_NE(active("b0"), active("b1"));
        firstKept[0] += active("a0") ? 1 : 0;
        firstKept[1] += active("b0") ? 1 : 0;
    }
    // Either side of a pair can be the one kept.
    for (const int kept : firstKept) {
        // Over 40 seeds, a count of 0 or 40 would mean the same side won each time.
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, 40);
    }
}

TEST_F(PairChoiceTest, AnEntryWithoutAPartnerIsLeftAsAuthored) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        play("PairsWithSpare", {.seed = seed});
        EXPECT_NE(active("a0"), active("a1"));
        EXPECT_FALSE(active("spare"));
    }
}

}  // namespace
}  // namespace orbitra::test
