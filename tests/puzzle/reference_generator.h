// A second, deliberately plain puzzle generator for the tests: every step
// written out as the algorithm reads, with whole-grid scans, a recursive
// flood fill and a recursive zone growth, and no shortcut of any kind. Fed
// the same random numbers, it must build exactly the zones, solution and
// givens of the real generator, draw for draw.
#pragma once

#include "puzzle/puzzle_model.h"

class ReferenceGenerator {
public:
    ReferenceGenerator(PuzzleModel& model, PuzzleKind kind, Difficulty difficulty);

    void generate();
    void makeZones();
    void makeSolution();
    void chooseGivens();

    bool growZones(int n);
    bool fillSolution(int d);

private:
    bool touchesZone(int x, int y, int n) const;
    int measureEmptyArea(int x, int y);
    int floodEmptyArea(int x, int y);
    void scatterZones();
    void countGivensAround(int x, int y, int counts[4]) const;
    bool mayGive(int x, int y) const;
    bool mustGive(int x, int y) const;
    void replacePuzzle();

    PuzzleModel& m;
    PuzzleKind kind;
    Difficulty difficulty;
};

// Counts the completions of `givens` under the zones (1-9), up to `limit`, by
// plain backtracking: the open cell with the fewest allowed digits first,
// every allowed digit found by scanning the cell's row, column and zone.
int plainCompletionCount(const int32_t zones[cellCount], const int32_t givens[cellCount], int limit);
