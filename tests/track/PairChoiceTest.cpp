#include <gtest/gtest.h>

#include "TrackFixture.h"

namespace orbitra::test {
namespace {

// Two pairs of alternatives, authored in mixed states, and a chooser over the given entries.
std::string pairsScene(const char* entries) {
    return std::string(R"([scene]

[object a0]
[object a1]
active = false
[object b0]
active = false
[object b1]
active = false
[object spare]
active = false

[object chooser]
[behaviour randomScript]
objects = )") + entries + "\n";
}

class PairChoiceTest : public TrackFixture {
protected:
    bool shown(std::string_view name) { return named(name).activeSelf(); }
};

TEST_F(PairChoiceTest, FourEntriesKeepExactlyOneOfEachPair) {
    int firstKept[2] = {0, 0};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        play(pairsScene("[@a0, @a1, @b0, @b1]"), {.seed = seed});
        EXPECT_NE(shown("a0"), shown("a1"));
        EXPECT_NE(shown("b0"), shown("b1"));
        firstKept[0] += shown("a0") ? 1 : 0;
        firstKept[1] += shown("b0") ? 1 : 0;
    }
    // Either side of a pair can be the one kept.
    for (const int kept : firstKept) {
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, 40);
    }
}

TEST_F(PairChoiceTest, AnEntryWithoutAPartnerIsLeftAsAuthored) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        play(pairsScene("[@a0, @a1, @spare]"), {.seed = seed});
        EXPECT_NE(shown("a0"), shown("a1"));
        EXPECT_FALSE(shown("spare"));
    }
}

}  // namespace
}  // namespace orbitra::test
