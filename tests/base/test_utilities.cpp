// The clock, whole seconds of a time, the pause and the random numbers: range, the
// published sequence of the generator, repeatability and even spread
// without bias.
#include "base/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

TEST(Clock, StartsAboveZeroAndNeverGoesBack)
{
    float previous = getSeconds();
    EXPECT_GT(previous, 0.0f);
    for (int i = 0; i < 1000; ++i) {
        float now = getSeconds();
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(Clock, TickCountIsTheSameClockInMilliseconds)
{
    uint32_t ticks = tickCount();
    float seconds = getSeconds();
    EXPECT_GE(ticks, 1000u);
    EXPECT_NEAR(ticks / 1000.0, seconds, 0.005);
    waitSeconds(0.05f);
    EXPECT_GE(tickCount() - ticks, 50u);
}

TEST(Clock, WaitLastsAtLeastItsTimeByTheClock)
{
    float start = getSeconds();
    waitSeconds(0.25f);
    EXPECT_GE(getSeconds() - start, 0.25f);
    start = getSeconds();
    waitSeconds(0.0f);
    waitSeconds(-1.0f);
    EXPECT_LT(getSeconds() - start, 0.25f) << "a wait of nothing must not block";
}

TEST(TimeText, WholeSecondsTruncateAndHoldAtTheEndsOfTheRange)
{
    const struct {
        float seconds;
        int32_t whole;
    } cases[] = {{59.99f, 59}, {-1.5f, -1}, {0.0f, 0}, {3.0e9f, INT32_MAX}, {-3.0e9f, INT32_MIN},
                 {INFINITY, INT32_MAX}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeSeconds(c.seconds), c.whole) << c.seconds;
}

TEST(RandomBelow, StaysInRangeAndReachesEveryValue)
{
    int seen[9] = {};
    for (int i = 0; i < 2000; ++i) {
        int r = randomBelow(9);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 9);
        ++seen[r];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

TEST(RandomBelow, ASingleValueRangeAlwaysGivesZero)
{
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(randomBelow(1), 0);
}

// The first outputs of PCG32 seeded with 42 (on stream 54), as its authors
// publish them. A range of 2^30 keeps the top 30 bits of each output.
TEST(RandomBelow, FollowsThePublishedGeneratorSequence)
{
    seedRandom(42);
    const uint32_t published[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t output : published)
        EXPECT_EQ(randomBelow(1 << 30), static_cast<int>(output >> 2));
}

TEST(RandomBelow, TheSameSeedRepeatsTheSequence)
{
    int first[100], again[100], other[100];
    seedRandom(7);
    for (int& r : first)
        r = randomBelow(1000);
    seedRandom(7);
    for (int& r : again)
        r = randomBelow(1000);
    seedRandom(8);
    for (int& r : other)
        r = randomBelow(1000);
    EXPECT_TRUE(std::equal(first, first + 100, again));
    EXPECT_FALSE(std::equal(first, first + 100, other));
}

// Chi-square statistic of observed counts against an even spread.
double chiSquare(const std::vector<int>& counts, double expected)
{
    double sum = 0.0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// Cells are drawn as two draws below 9, so the pairs must spread evenly too.
// The bounds are the 0.1 % tails of the chi-square distribution: neither
// lopsided nor suspiciously even (as a counter would be).
TEST(RandomBelow, NinesAndPairsOfNinesComeEquallyOften)
{
    seedRandom(2026);
    std::vector<int> single(9), pairs(81);
    const int pairCount = 81000;
    for (int i = 0; i < pairCount; ++i) {
        const int x = randomBelow(9);
        const int y = randomBelow(9);
        ++single[x];
        ++single[y];
        ++pairs[x * 9 + y];
    }
    const double singleChi = chiSquare(single, 2.0 * pairCount / 9);
    EXPECT_LT(singleChi, 26.12); // 8 degrees of freedom
    EXPECT_GT(singleChi, 0.86);
    const double pairChi = chiSquare(pairs, pairCount / 81.0);
    EXPECT_LT(pairChi, 124.84); // 80 degrees of freedom
    EXPECT_GT(pairChi, 45.3);
}

// With 3 * 2^29 values a 32-bit draw reduced by remainder would make the
// lowest third 3/8 likely, and multiplication without its rejection step
// would make every third value 2/3 as likely as the others.
TEST(RandomBelow, LargeRangesHaveNoBias)
{
    seedRandom(99);
    const int range = 3 << 29;
    const int draws = 30000;
    int lowThird = 0, thirdResidue = 0;
    for (int i = 0; i < draws; ++i) {
        const int r = randomBelow(range);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, range);
        lowThird += r < range / 3;
        thirdResidue += r % 3 == 2;
    }
    EXPECT_NEAR(static_cast<double>(lowThird) / draws, 1.0 / 3, 0.01);
    EXPECT_NEAR(static_cast<double>(thirdResidue) / draws, 1.0 / 3, 0.01);
}

TEST(Clock, CanBeMovedOnAndHeldForTests)
{
    float before = getSeconds();
    uint32_t ticksBefore = tickCount();
    advanceClock(3600.0);
    EXPECT_NEAR(getSeconds() - before, 3600.0f, 0.05f);
    EXPECT_NEAR(static_cast<double>(tickCount() - ticksBefore), 3600000.0, 50.0);

    holdClock();
    float held = getSeconds();
    uint32_t heldTicks = tickCount();
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(getSeconds(), held);
    EXPECT_EQ(tickCount(), heldTicks);
    advanceClock(2.0);
    EXPECT_NEAR(getSeconds() - held, 2.0f, 0.001f) << "a held clock moves on when told";
    releaseClock();
    EXPECT_GE(getSeconds(), held + 2.0f);
    advanceClock(-3602.0);
}
