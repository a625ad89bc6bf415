// The clock in seconds, times as text, pauses and the random-number
// function.
#pragma once

#include "base/kt_string.h"

#include <cstdint>

// Seconds since the program started, from a monotonic clock. Never exactly
// 0.0 (callers use 0 to mean "not set").
float getSeconds();

// The same clock in whole milliseconds, as an unsigned 32-bit count (it
// wraps after about 49.7 days, as a system tick count does; differences
// taken as unsigned stay right across the wrap). Starts at 1000, not 0.
uint32_t tickCount();

// Test seams of the clock. advanceClock moves every later reading of both
// clocks on by the given seconds (a game can then run for hours in a moment);
// holdClock stops both at the present moment until releaseClock.
void advanceClock(double seconds);
void holdClock();
void releaseClock();
// A time in whole seconds, truncated toward zero. Times beyond the range of
// int32_t stop at its ends; NaN gives 0.
int32_t wholeSeconds(float seconds);
// "hh:mm:ss" for whole seconds. The hours are not wrapped: 100 hours and more
// take three digits or more.
KtString hoursMinutesSeconds(int32_t seconds);

// Blocks the thread for the given number of seconds without handling any
// window message. Sleeps rather than spinning.
void waitSeconds(float seconds);

// Starts the program's random sequence afresh. The same seed gives the same
// sequence; the program seeds once at start, tests with fixed seeds. Every
// thread has a sequence of its own, seeded with 1 when the thread begins.
void seedRandom(uint64_t seed);

// A pseudo-random number 0 ... n-1, every value equally likely. n > 0. The
// one source of randomness for everything in the program.
int randomBelow(int n);
