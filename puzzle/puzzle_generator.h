// The puzzle generator: builds the zones, a complete solution and the given
// cells of a new puzzle on a PuzzleModel, by randomized search with restarts.
// All randomness comes from the random source it is given.
#pragma once

#include "puzzle/puzzle_model.h"

#include <atomic>

// A pseudo-random number 0 ... n-1 for n > 0, every value equally likely.
using RandomSource = int (*)(int n);

// A search watched from another thread: how many puzzles it has tried and
// given up so far, and whether it is to stop.
struct GenerationWatch {
    std::atomic<int> tried{0};
    std::atomic<bool> stopAsked{false};
};

class PuzzleGenerator {
public:
    // With a watch, every puzzle replaced counts in it, and a stop asked for
    // ends the search at the next replacement, the model left unfinished.
    PuzzleGenerator(PuzzleModel& model, PuzzleKind kind, Difficulty difficulty, RandomSource random,
                    GenerationWatch* watch = nullptr);

    // The three steps of a new puzzle, in this order. makeZones builds the
    // zones (for Chaos also the solution); makeSolution fills the solution
    // (for Chaos it scatters the real zones instead); chooseGivens picks the
    // givens and replaces the whole puzzle whenever one is rejected. An
    // accepted puzzle has exactly one completion: the solution; at Expert
    // and Extreme it is also solved without a guess, with a grade in the
    // level's band.
    void makeZones();
    void makeSolution();
    bool chooseGivens();

    // Runs the three steps above. The cells are left to loadPuzzle(). False
    // when the watch's stop ended the search first.
    bool generate();

    // The steps' helpers, open for tests.

    // Grows zones n..9 (n from 1) one cell at a time. A dead end unwinds the
    // whole growth and leaves every cell it assigned at 0.
    bool growZones(int n);
    // Whether (x, y) has a left, right, upper or lower neighbour in zone n.
    bool touchesZone(int x, int y, int n) const;
    // The number of unassigned cells 4-connected to (x, y), itself included.
    int measureEmptyArea(int x, int y) const;
    // Places digits d..9 column by column. A failed attempt clears every cell
    // it placed.
    bool fillSolution(int d);
    // Gives the solved grid nine zones, each holding every digit once.
    void scatterZones();
    // The admission test of the first givens and the must-give test of the
    // second pass. Both answer false for a cell that is already given.
    bool mayGive(int x, int y) const;
    bool mustGive(int x, int y) const;

private:
    class ZoneGrowth;
    class FillState;
    class GivenTally;

    void growRandomZones();
    void fillChaosSolution();
    bool fillSolution(int d, FillState& state);
    bool placeFirstGivens(GivenTally& tally);
    bool placeRequiredGivens(GivenTally& tally);
    bool hasOneCompletion() const;
    // Counts the puzzle given up and makes a new one; false, making none,
    // when a stop was asked for.
    bool replacePuzzle();

    PuzzleModel& model;
    PuzzleKind kind;
    Difficulty difficulty;
    RandomSource random;
    GenerationWatch* watch;
};
