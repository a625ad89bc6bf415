// The puzzle generator: builds the zones, a complete solution and the given
// cells of a new puzzle on a PuzzleModel, by randomized search with restarts.
// All randomness comes from randomBelow().
#pragma once

#include "puzzle/puzzle_model.h"

class PuzzleGenerator {
public:
    PuzzleGenerator(PuzzleModel& model, PuzzleKind kind, Difficulty difficulty);

    // The three steps of a new puzzle, in this order. makeZones builds the
    // zones (for Chaos also the solution); makeSolution fills the solution
    // (for Chaos it scatters the real zones instead); chooseGivens picks the
    // givens and replaces the whole puzzle whenever one is rejected.
    void makeZones();
    void makeSolution();
    void chooseGivens();

    // Runs the three steps above. The cells are left to loadPuzzle().
    void generate();

    // The steps' helpers, open for tests.

    // Grows zones n..9 one cell per level. A dead end unwinds the whole
    // growth and leaves every cell it assigned at 0.
    bool growZones(int n);
    // Whether (x, y) has a left, right, upper or lower neighbour in zone n.
    bool touchesZone(int x, int y, int n) const;
    // The number of unassigned cells 4-connected to (x, y), itself included.
    // Leaves the zones as they were.
    int measureEmptyArea(int x, int y);
    // Places digits d..9 column by column. A failed attempt clears every cell
    // it placed.
    bool fillSolution(int d);
    // Gives the solved grid nine zones, each holding every digit once.
    void scatterZones();
    // The admission test of the first givens and the must-give test of the
    // second pass. Both answer false for a cell that is already given.
    bool mayGive(int x, int y) const;
    bool mustGive(int x, int y) const;
    // Solves `work` (the givens) until one randomized run succeeds and
    // answers whether that run found the generated solution.
    bool matchesSolution(int32_t work[cellCount]);
    // One randomized solving run for digits d..9 on `work`. A failed run
    // leaves `work` as it was.
    bool solveRandomly(int d, int32_t work[cellCount]);

private:
    struct GivenCounts {
        int row, column, zone, digit;
    };

    void growRandomZones();
    void fillChaosSolution();
    int floodEmptyArea(int x, int y);
    void clearMarkedArea();
    class DigitPlaces;
    bool fillSolution(int d, DigitPlaces& places);
    bool solveRandomly(int d, int32_t work[cellCount], DigitPlaces& places);
    GivenCounts countGivens(int x, int y) const;
    bool placeFirstGivens();
    bool placeRequiredGivens();
    int givenCount() const;
    bool passesSolvingRuns();
    void replacePuzzle();

    PuzzleModel& model;
    PuzzleKind kind;
    Difficulty difficulty;
};
