// The clock, pauses and random numbers (the beep lives with the display,
// which owns the sound device's neighbour, the window).
#include "app/utilities.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The moment the program started: main reads the clock first thing.
Clock::time_point programStart()
{
    static const Clock::time_point start = Clock::now();
    return start;
}

// getSeconds() counts from one second before the program started: the clock
// keeps millisecond precision for about 2.3 hours and microsecond-level
// steps long before precision matters, and it never reads 0.0.
constexpr double clockOffsetSeconds = 1.0;

// The test seams: how far the clock was moved on, and the moment it is held
// at (negative while it runs).
double clockAdvance = 0.0;
double heldElapsed = -1.0;

// Seconds since the program started, as the clocks read them.
double elapsedSeconds()
{
    if (heldElapsed >= 0.0)
        return heldElapsed;
    std::chrono::duration<double> elapsed = Clock::now() - programStart();
    return elapsed.count() + clockAdvance;
}

} // namespace

float getSeconds()
{
    return static_cast<float>(elapsedSeconds() + clockOffsetSeconds);
}

uint32_t tickCount()
{
    auto milliseconds = static_cast<long long>(std::floor(elapsedSeconds() * 1000.0));
    return static_cast<uint32_t>(milliseconds + static_cast<long long>(clockOffsetSeconds * 1000));
}

void advanceClock(double seconds)
{
    clockAdvance += seconds;
    if (heldElapsed >= 0.0)
        heldElapsed += seconds;
}

void holdClock()
{
    heldElapsed = -1.0;
    heldElapsed = elapsedSeconds();
}

void releaseClock()
{
    heldElapsed = -1.0;
}

void waitSeconds(float seconds)
{
    float start = getSeconds();
    // Sleep in one go, then top up in case the sleep came back early by the
    // float clock's own measure.
    while (true) {
        float left = seconds - (getSeconds() - start);
        if (left <= 0.0f)
            return;
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

int randomBelow(int n)
{
    return std::rand() % n;
}
