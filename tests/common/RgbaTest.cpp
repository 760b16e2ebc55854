/*
 * Blends two colours with lerp and compares every channel bit for bit, first at fractions inside
 * and outside 0..1, then at the very end of the range.
 */
#include <gtest/gtest.h>

#include "math/Rgba.h"

namespace orbitra {
namespace {

TEST(RgbaTest, LerpMixesEveryChannelIncludingAlphaAndClampsTheFraction) {
    const Rgba from{0.0f, 1.0f, 0.5f, 0.0f};
    const Rgba to{1.0f, 0.0f, 0.5f, 1.0f};
    struct Case {
        float t;
        Rgba expected;
    };
    // At 0.25, r is 0.25 of the way from 0 to 1 and g is 0.75, a quarter of the way down from 1; b
    // is equal at both ends.
    const Case cases[] = {
        {-0.5f, from}, {0.0f, from}, {0.25f, {0.25f, 0.75f, 0.5f, 0.25f}}, {1.0f, to}, {3.0f, to},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        const Rgba mixed = lerp(from, to, c.t);
        EXPECT_EQ(c.expected.r, mixed.r);
        EXPECT_EQ(c.expected.g, mixed.g);
        EXPECT_EQ(c.expected.b, mixed.b);
        EXPECT_EQ(c.expected.a, mixed.a);
    }
}

// White to (0.9, 0.2, 0.3): 1 + (0.2 - 1) rounds to a float next to 0.2, not onto it.
TEST(RgbaTest, LerpEndsExactlyOnTheTargetColour) {
    const Rgba from = Rgba::white();
    const Rgba to{0.9f, 0.2f, 0.3f, 1.0f};
    // 1.0000001f is the next float above 1, so the clamp has to end on the target too.
    for (const float t : {1.0f, 1.0000001f}) {
        SCOPED_TRACE(testing::Message() << "t = " << t);
        EXPECT_EQ(lerp(from, to, t), to);
    }
    EXPECT_EQ(lerp(to, from, 1.0f), from);
}

}  // namespace
}  // namespace orbitra
