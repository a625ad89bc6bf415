// The clock of a game: start, stops and the time played, all from the time
// handed in.
#include "play/game_clock.h"

void GameClock::start(float now, float alreadyPlayed)
{
    startTime = now - alreadyPlayed;
    pauseStart = 0.0f;
    finishTime = 0.0f;
}

void GameClock::stop(float now)
{
    if (pauseStart == 0.0f)
        pauseStart = now;
}

void GameClock::resume(float now)
{
    startTime += now - pauseStart;
    pauseStart = 0.0f;
}

void GameClock::finish(float now)
{
    finishTime = now;
}

float GameClock::played(float now) const
{
    return now - startTime - (pauseStart != 0.0f ? now - pauseStart : 0.0f) -
           (finishTime != 0.0f ? now - finishTime : 0.0f);
}
