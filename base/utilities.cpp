// The clock, times as text, pauses and random numbers. The
// random numbers come from a PCG32 generator (64-bit linear congruential
// state, permuted 32-bit output) with bounded draws by multiplication and
// rejection, which keeps every value of the range equally likely.
#include "base/utilities.h"

#include <chrono>
#include <cmath>
#include <cstdint>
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

class Pcg32 {
public:
    constexpr explicit Pcg32(uint64_t seed) { reseed(seed); }

    // Seeds as the generator's reference code does, on a fixed stream.
    constexpr void reseed(uint64_t seed)
    {
        state = 0;
        next();
        state += seed;
        next();
    }

    constexpr uint32_t next()
    {
        const uint64_t old = state;
        state = old * multiplier + increment;
        const uint32_t shifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        const uint32_t rotation = static_cast<uint32_t>(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

    // 0 ... bound-1 without bias: the high word of next() * bound, drawing
    // again while the low word falls in the short first stretch that would
    // make some values one preimage likelier than others.
    uint32_t below(uint32_t bound)
    {
        uint64_t product = static_cast<uint64_t>(next()) * bound;
        uint32_t low = static_cast<uint32_t>(product);
        if (low < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = static_cast<uint64_t>(next()) * bound;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

private:
    static constexpr uint64_t multiplier = 6364136223846793005u;
    static constexpr uint64_t stream = 54;
    static constexpr uint64_t increment = stream << 1 | 1;

    uint64_t state = 0;
};

// Each thread draws from a sequence of its own, so that a puzzle made on a
// worker thread is the same as one made on the main thread, and neither
// disturbs the other's draws.
thread_local Pcg32 randomSource(1);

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

void seedRandom(uint64_t seed)
{
    randomSource.reseed(seed);
}

int randomBelow(int n)
{
    return static_cast<int>(randomSource.below(static_cast<uint32_t>(n)));
}
