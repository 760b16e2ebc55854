/*
 * Checks two triggers of the effectReveal scene that differ in how often they work: one shows its
 * three pieces on the first arrival only, the other hides its hints on every arrival. To tell
 * these apart, the repeat tests leave, put the objects back by hand and arrive again.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "EffectFixture.h"

namespace orbitra::test {
namespace {

class EffectRevealTest : public EffectFixture {
protected:
    void expectActive(const std::vector<std::string_view>& names, bool expected) {
        for (const std::string_view name : names) {
            EXPECT_EQ(active(name), expected) << name;
        }
    }
    void setActive(const std::vector<std::string_view>& names, bool on) {
        for (const std::string_view name : names) {
            object(name).setActive(on);
        }
    }
    const std::vector<std::string_view> revealed{"square", "collected", "trail"};
    const std::vector<std::string_view> hints{"finger", "finger2"};
};

TEST_F(EffectRevealTest, TheFirstArrivalShowsTheThreePieces) {
    play("effectReveal");
    frames(10);
    expectActive(revealed, false);
    reach("reveal");
    expectActive(revealed, true);
}

TEST_F(EffectRevealTest, ALaterArrivalShowsNothing) {
    play("effectReveal");
    reach("reveal");
    // The contact has to end first, or the next reach would not count as a new arrival.
    leave();
    // Hidden by hand, so a trigger that fired twice would show them again and be noticed.
    setActive(revealed, false);
    reach("reveal");
    expectActive(revealed, false);
}

TEST_F(EffectRevealTest, EveryArrivalHidesTheHints) {
    play("effectReveal");
    frames(10);
    expectActive(hints, true);
    reach("hints");
    expectActive(hints, false);
    leave();
    // Shown again by hand, because otherwise the hints would still be hidden from the first
    // arrival and the last check would prove nothing.
    setActive(hints, true);
    reach("hints");
    expectActive(hints, false);
}

TEST_F(EffectRevealTest, AnotherObjectNeitherShowsNorHides) {
    play("effectReveal");
    reach("reveal", "stranger");
    leave("stranger");
    reach("hints", "stranger");
    expectActive(revealed, false);
    expectActive(hints, true);
}

}  // namespace
}  // namespace orbitra::test
