// The clock, times as text, pauses and random numbers (the beep lives with
// the display, which owns the sound device's neighbour, the window).
#include "app/utilities.h"

#include <chrono>
#include <cmath>
#include <cstdint>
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

} // namespace

float getSeconds()
{
    std::chrono::duration<double> elapsed = Clock::now() - programStart();
    return static_cast<float>(elapsed.count() + clockOffsetSeconds);
}

uint32_t tickCount()
{
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - programStart());
    return static_cast<uint32_t>(elapsed.count() + static_cast<long long>(clockOffsetSeconds * 1000));
}

int32_t wholeSeconds(float seconds)
{
    if (std::isnan(seconds))
        return 0;
    if (seconds >= 2147483648.0f)
        return INT32_MAX;
    if (seconds <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(seconds);
}

KtString hoursMinutesSeconds(int32_t seconds)
{
    return KtString("%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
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
