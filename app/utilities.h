// The clock in seconds, pauses, the random-number function and the beep.
#pragma once

// Seconds since the program started, from a monotonic clock. Never exactly
// 0.0 (callers use 0 to mean "not set").
float getSeconds();

// Blocks the thread for the given number of seconds without handling any
// window message. Sleeps rather than spinning.
void waitSeconds(float seconds);

// A pseudo-random number 0 ... n-1 from the C library's generator. n > 0.
int randomBelow(int n);

// The system's short alert sound.
void beep();
