/*
 * Checks the path, size and opacity of a burst's sparks as a pure function of the burst, a seed
 * and an age. Nothing is stepped from frame to frame, so the tests can ask for any moment directly
 * and compare moments with each other. The fixture's burst lives for one second, which makes an
 * age also the fraction of life spent.
 */
#include <gtest/gtest.h>

#include "render/ParticleMotion.h"

namespace orbitra::test {
namespace {

class ParticleMotionTest : public ::testing::Test {
protected:
    ParticleMotionTest() {
        burst.count = 40;
        burst.speed = 4.0f;
        burst.lifetime = 1.0f;
        burst.size = 0.3f;
        burst.color = {1, 1, 1, 0.8f};
    }

    // Gives the drift of the burst as a whole. The age must lie within the lifetime: outside it
    // there are no sparks, and the mean would come out as zero.
    Vec3 meanOffset(float age) const {
        Vec3 sum;
        for (const Particle& p : burstParticles(burst, 7, age)) {
            sum += p.offset;
        }
        return sum / static_cast<float>(burst.count);
    }

    ParticleBurst burst;
};

TEST_F(ParticleMotionTest, SparksStartTogetherAtTheEmitterAtFullSizeAndOpacity) {
    const std::vector<Particle> sparks = burstParticles(burst, 7, 0.0f);
    ASSERT_EQ(sparks.size(), 40u);
    for (const Particle& p : sparks) {
        EXPECT_EQ(p.offset, Vec3::zero());
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        EXPECT_FLOAT_EQ(p.alpha, 0.8f);
    }
}

TEST_F(ParticleMotionTest, SparksFlyApartEveryWayWithinTheSpeedAndSlowDown) {
    const std::vector<Particle> sparks = burstParticles(burst, 7, 0.5f);
    float nearest = 1e9f;
    float farthest = 0.0f;
    int above = 0;
    for (const Particle& p : sparks) {
        nearest = std::fmin(nearest, p.offset.length());
        farthest = std::fmax(farthest, p.offset.length());
        above += p.offset.y > 0.0f ? 1 : 0;
    }
    // Slowing evenly to rest at the end, a spark covers three quarters of v t by half its life.
    EXPECT_LE(farthest, 4.0f * 0.5f * 0.75f + 1e-4f);
    // Lower and upper limits together: sparks leave at different speeds, but none may stay behind
    // at the emitter. The farthest may reach 4 * 0.5 * 0.75 = 1.5.
    EXPECT_GT(nearest, 0.5f);
    EXPECT_GT(above, 10);
    EXPECT_LT(above, 30);
    // Directions spread evenly nearly cancel out, so the mean stays short beside the longest path.
    EXPECT_LT(meanOffset(0.5f).length(), 0.3f * farthest) << "the sparks all went one way";
    // The second half of the life covers a third of the first half's distance.
    EXPECT_NEAR(burstParticles(burst, 7, 0.999f)[0].offset.length() / sparks[0].offset.length(), 4.0f / 3.0f, 0.01f);
}

TEST_F(ParticleMotionTest, GravityPullsTheWholeBurstDown) {
    const float still = meanOffset(0.5f).y;
    burst.gravity = 2.0f;
    // Gravity adds g * t * t / 2 = 0.5 * 2 * 0.25 = 0.25 downwards. It is not damped as the
    // spark's own speed is.
    EXPECT_NEAR(meanOffset(0.5f).y, still - 0.5f * 2.0f * 0.25f, 1e-4f);
}

TEST_F(ParticleMotionTest, SparksShrinkAndFadeToNothingByTheEndOfTheirLife) {
    float lastAlpha = 1.0f;
    float lastSize = 1.0f;
    // The last age stops just short of 1, because at the full lifetime the list is empty and
    // front() would be undefined.
    for (const float age : {0.1f, 0.4f, 0.7f, 0.999f}) {
        const Particle p = burstParticles(burst, 7, age).front();
        EXPECT_LT(p.alpha, lastAlpha);
        EXPECT_LT(p.size, lastSize);
        lastAlpha = p.alpha;
        lastSize = p.size;
    }
    EXPECT_LT(lastAlpha, 0.01f);
    EXPECT_TRUE(burstParticles(burst, 7, 1.0f).empty());
    EXPECT_TRUE(burstParticles(burst, 7, -0.01f).empty());
    burst.count = 0;
    EXPECT_TRUE(burstParticles(burst, 7, 0.5f).empty());
}

TEST_F(ParticleMotionTest, TheSameBurstAtTheSameAgeIsTheSameAndAnotherBurstDiffers) {
    const std::vector<Particle> first = burstParticles(burst, 7, 0.3f);
    const std::vector<Particle> again = burstParticles(burst, 7, 0.3f);
    const std::vector<Particle> other = burstParticles(burst, 8, 0.3f);
    ASSERT_EQ(first.size(), again.size());
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].offset, again[i].offset);
        EXPECT_EQ(first[i].alpha, again[i].alpha);
        differing += first[i].offset != other[i].offset ? 1 : 0;
    }
    // Sparks are compared by index, and all 40 must differ: the seed has to change every path, not
    // just a few.
    EXPECT_EQ(differing, 40);
}

}  // namespace
}  // namespace orbitra::test
