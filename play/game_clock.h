// The clock of a game as data: when it started, when a dialog stopped it,
// when the board was solved. Every question takes the time now, so that the
// clock itself never reads one.
#pragma once

struct GameClock {
    // Running from now, with the time already played.
    void start(float now, float alreadyPlayed = 0.0f);
    // Stopped for a dialog, unless it stands still already (the window went
    // away), so that the span counts neither.
    void stop(float now);
    // Running on after stop(); the stopped span does not count.
    void resume(float now);
    // Stopped for good: the board is solved.
    void finish(float now);

    // The time played: pauses, dialogs and the time since solving left out.
    float played(float now) const;
    bool running() const { return pauseStart == 0.0f && finishTime == 0.0f; }

    float startTime = 0.0f;  // when the clock started, moved on by pauses
    float pauseStart = 0.0f; // when a dialog stopped the clock; 0: running
    float finishTime = 0.0f; // when the board was solved; 0: not yet
};
