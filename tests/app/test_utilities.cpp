// The clock, the pause and the random numbers.
#include "app/utilities.h"

#include <gtest/gtest.h>

// Checks the clock, the wait and the random numbers, first against time that really passes and
// then with a clock the test itself moves and holds. The clock is shared by the whole process, so
// the test that changes it has to release it and take its advances back.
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
    // The two readings are taken one after the other, so 5 ms are allowed between them.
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
    // A negative wait counts as no wait, like zero.
    waitSeconds(-1.0f);
    EXPECT_LT(getSeconds() - start, 0.25f) << "a wait of nothing must not block";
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
    // An even spread puts about 222 of the 2000 draws on each value, so a count of zero is not bad
    // luck.
    for (int count : seen)
        EXPECT_GT(count, 0);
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
    // Takes back the 3600 and the 2 seconds added above.
    advanceClock(-3602.0);
}
