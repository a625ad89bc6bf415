// The player's record of games: for every kind and level the games started
// and solved (and solved without help), the solving times, the latest
// solved games with their days, and the runs of days with a solved game;
// the puzzles of the day solved, each day and kind once, with their times;
// with the counting rules a started and a solved game follow and the
// figures shown and printed from it. Days are local calendar days, counted
// from 1970-01-01, handed in by the caller. Free of any display.
#pragma once

#include "puzzle/levels.h"
#include "puzzle/puzzle_model.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int statisticsKindCount = 3; // Classic, Random, Chaos
// The solved games a row keeps for its chart and the list of games.
constexpr std::size_t recentGameLimit = 50;
// How far back the record of puzzles of the day reaches: the days before
// the newest day solved by this many or more are dropped.
constexpr int32_t dailyRecordDays = 366;
// The sum of solving times a row holds at most (some 31 million years).
constexpr uint64_t longestTotalMilliseconds = 999999999999999999ULL;

// A run of days in a row, each with a game solved.
struct DayRun {
    static constexpr int32_t noDay = INT32_MIN;

    int32_t lastDay = noDay; // the newest day of the run; noDay before the first
    uint32_t current = 0;    // the days of the run up to lastDay
    uint32_t longest = 0;

    // A game solved on the day: the next day lengthens the run, the same day
    // changes nothing, a later one starts it afresh. A day before lastDay
    // (the clock was set back) changes nothing either.
    void add(int32_t day);
    // The run as it stands on the day: broken once a whole day went by
    // without a solved game.
    uint32_t currentOn(int32_t today) const;

    bool operator==(const DayRun& other) const;
};

// One solved game.
struct SolvedGame {
    uint32_t number = 0;       // which solved game of all kinds and levels it was, from 1
    int32_t day = 0;           // the day it was solved
    uint32_t milliseconds = 0; // its solving time, pauses left out
    bool unaided = false;      // solved without a hint

    bool operator==(const SolvedGame& other) const;
};

// A puzzle of the day solved: its day (the puzzle's, which names it, even
// when it was finished later), kind and level, and its solving time.
struct DailySolve {
    int32_t day = 0;
    uint8_t kind = 0;  // a PuzzleKind
    uint8_t level = 0; // a Difficulty
    uint32_t milliseconds = 0;
    bool unaided = false;

    bool operator==(const DailySolve& other) const;
};

// The record of one kind and level, or of all of them.
struct LevelStatistics {
    uint32_t started = 0;
    uint32_t solved = 0;
    uint32_t solvedUnaided = 0;
    uint32_t bestMilliseconds = 0;   // the fastest game solved without help; 0: none yet
    uint64_t totalMilliseconds = 0;  // of every solved game, for the mean
    DayRun days;
    std::vector<SolvedGame> recent;  // the latest solved, oldest first, at most recentGameLimit

    bool operator==(const LevelStatistics& other) const;
};

struct GameStatistics {
    LevelStatistics rows[statisticsKindCount][difficultyCount];
    DayRun days;      // days with any game solved
    DayRun dailyRun;  // days with the puzzle of the day solved
    // The puzzles of the day solved in the last dailyRecordDays days, by day
    // and then kind, ascending; each day and kind once.
    std::vector<DailySolve> daily;
    uint32_t solvedCount = 0; // solved games of all kinds and levels

    LevelStatistics& row(PuzzleKind kind, Difficulty difficulty);
    const LevelStatistics& row(PuzzleKind kind, Difficulty difficulty) const;

    bool operator==(const GameStatistics& other) const;
};

// A new game of the kind and level was started. A game continued after a
// restart is not started again.
void countStart(GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty);
// A game of the kind and level was solved in that time on the day; helped
// when a hint was shown. Its time counts for the mean, the median and the
// chart, and for the best only when solved without help.
void countSolve(GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty, uint32_t milliseconds,
                bool helped, int32_t day);

// The puzzle of the day of the kind was solved: the daily run goes on, and
// the record keeps the day's first solve of that kind with its time (a
// replay of it changes nothing); days that fall out of the record's reach
// are dropped.
void countDailySolve(GameStatistics& statistics, int32_t day, PuzzleKind kind, Difficulty difficulty,
                     uint32_t milliseconds, bool helped);

// All kinds and levels as one row: the sums, the best of all, the latest
// solved games of all rows and the run of days with any game solved.
LevelStatistics totalStatistics(const GameStatistics& statistics);

// The figures of a row as shown and printed; times in milliseconds, 0 where
// no game was solved.
struct LevelFigures {
    uint32_t started = 0;
    uint32_t solved = 0;
    uint32_t solvedUnaided = 0;
    uint32_t best = 0;
    uint32_t median = 0; // of the latest solved games the row keeps
    uint32_t mean = 0;   // of every solved game
    uint32_t currentRun = 0;
    uint32_t longestRun = 0;
};

LevelFigures figuresOf(const LevelStatistics& row, int32_t today);
// The figures of the puzzles of the day the record keeps, with the daily
// run; none is started (the record keeps solves only).
LevelFigures dailyFigures(const GameStatistics& statistics, int32_t today);

// The median of the latest solved games' times (the lower of the middle two
// for an even count); 0 without any.
uint32_t medianMilliseconds(const std::vector<SolvedGame>& games);
