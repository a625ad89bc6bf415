// Reading the saved game's record: the seal first, then every field checked
// against what a real game can hold, into a staging copy that replaces the
// game only when the whole record passed.
#include "play/saved_game.h"

#include "play/play_rules.h"
#include "play/saved_game_bytes.h"
#include "play/saved_game_layout.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/levels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

using namespace saved_game;

const std::size_t savedGameMaxSize = fixedSize + savedUndoStepLimit * stepSize + 4 +
                                     savedUndoStepLimit * redoStepSize + originSize +
                                     (cellCount + 2 * savedUndoStepLimit) * notationEntrySize + alsoSelectedSize;

namespace {

// An undo step holds its cell and selection before the change, a redo
// step its cell after it and both selections.
struct StagedStep {
    int x, y, value, joined;
    uint16_t marks;
    int selectionX, selectionY;
    int selectionAfterX = -1, selectionAfterY = -1;
    uint16_t centreMarks = 0; // from the fourth version
    int colour = 0;
};

struct StagedGame {
    int kind, difficulty, noteMode, selectedNumber, selectionX, selectionY, helpFlags;
    uint32_t milliseconds;
    int zones[cellCount], solution[cellCount], givens[cellCount], values[cellCount];
    uint16_t marks[cellCount];
    uint16_t centreMarks[cellCount] = {}; // from the fourth version
    int colours[cellCount] = {};
    bool alsoSelected[cellCount] = {};
    int version;
    std::vector<StagedStep> steps, redoSteps;
    int origin = static_cast<int>(PuzzleOrigin::Generated);
    bool hasCode = false;
    PuzzleCode code;
    int32_t dailyDay = 0;
};

bool onBoard(int x, int y)
{
    return x >= 0 && x < boardSize && y >= 0 && y < boardSize;
}

bool validSelection(int x, int y)
{
    return (x == -1 && y == -1) || onBoard(x, y);
}

const char* checkSeal(const uint8_t* data, std::size_t size, int& recordVersion)
{
    if (size < headerSize || std::memcmp(data, magic, sizeof magic) != 0)
        return "not a saved game";
    recordVersion = data[6] | (data[7] << 8);
    if (recordVersion < firstVersion || recordVersion > version)
        return "saved by another version of the game";
    if (size > savedGameMaxSize)
        return "larger than any game can be";
    if (size < fixedSize)
        return "cut short";
    uint32_t stored = 0;
    for (std::size_t i = 0; i < checksumSize; ++i)
        stored |= static_cast<uint32_t>(data[size - checksumSize + i]) << (8 * i);
    if (checksum32(data, size - checksumSize) != stored)
        return "cut short or damaged (the checksum does not match)";
    return nullptr;
}

const char* readChoices(ByteReader& in, StagedGame& game)
{
    game.kind = in.u8();
    game.difficulty = in.u8();
    game.noteMode = in.u8();
    game.selectedNumber = in.u8();
    game.selectionX = in.s8();
    game.selectionY = in.s8();
    game.milliseconds = in.u32();
    game.helpFlags = in.u8();
    if (game.kind > 2 || !isDifficulty(game.difficulty))
        return "unknown kind or difficulty";
    if (game.noteMode >= noteModeCount || game.selectedNumber > 9)
        return "note mode or number out of range";
    // Before the third version the byte said only whether a hint was used.
    if (game.helpFlags > (game.version < originVersion ? int{HelpHint} : int{allHelpFlags}))
        return "help flags out of range";
    if (!validSelection(game.selectionX, game.selectionY))
        return "the selected cell lies outside the board";
    return nullptr;
}

const char* readCells(ByteReader& in, StagedGame& game)
{
    for (int i = 0; i < cellCount; ++i) {
        game.zones[i] = in.u8();
        game.solution[i] = in.u8();
        game.givens[i] = in.u8();
        game.values[i] = in.u8();
        game.marks[i] = in.u16();
        // These ranges must hold before checkPuzzle runs: a zone indexes an array of ten there,
        // and a solution digit less one is a shift count.
        if (game.zones[i] < 1 || game.zones[i] > 9 || game.solution[i] < 1 || game.solution[i] > 9)
            return "a zone or solution digit out of range";
        if (game.values[i] > 9 || game.marks[i] > allMarks)
            return "a digit or mark out of range";
        // A given must equal both the solution and the cell's value. The value of an open cell is
        // not compared with the solution, since a player's wrong digit is part of a real game.
        if (game.givens[i] != 0 && (game.givens[i] != game.solution[i] || game.values[i] != game.givens[i]))
            return "a given disagrees with the solution";
    }
    return nullptr;
}

// Every zone has nine cells, and the solution holds each digit once in
// every row, column and zone.
const char* checkPuzzle(const StagedGame& game)
{
    int zoneCells[10] = {};
    for (int zone : game.zones)
        ++zoneCells[zone];
    for (int zone = 1; zone <= 9; ++zone)
        if (zoneCells[zone] != boardSize)
            return "the zones are not nine cells each";
    // One bit per digit, so a 5 sets bit 4 (0x10). Nine cells fill all nine bits of allMarks only
    // when each digit occurs once; a repeated digit leaves another one's bit clear. For the zones
    // this rests on the nine-cell count above.
    uint16_t rows[9] = {}, columns[9] = {}, zones[10] = {};
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int i = cellIndex(x, y);
            const uint16_t bit = static_cast<uint16_t>(1u << (game.solution[i] - 1));
            columns[x] |= bit;
            rows[y] |= bit;
            zones[game.zones[i]] |= bit;
        }
    }
    for (int n = 0; n < 9; ++n)
        if (rows[n] != allMarks || columns[n] != allMarks || zones[n + 1] != allMarks)
            return "the solution breaks the rules";
    return nullptr;
}

const char* checkStep(const StagedGame& game, const StagedStep& step)
{
    if (!onBoard(step.x, step.y) || !validSelection(step.selectionX, step.selectionY) ||
        !validSelection(step.selectionAfterX, step.selectionAfterY))
        return "a step names a cell outside the board";
    if (step.value > 9 || step.marks > allMarks || step.joined > 1)
        return "a step holds a digit or mark out of range";
    if (game.givens[cellIndex(step.x, step.y)] != 0)
        return "a step changes a given";
    return nullptr;
}

// A step: the cell, its digit and marks, the selection (a redo step's
// before and after), whether it is joined; checked.
const char* readStep(ByteReader& in, const StagedGame& game, StagedStep& step, bool redo)
{
    step.x = in.u8();
    step.y = in.u8();
    step.value = in.u8();
    step.marks = in.u16();
    step.selectionX = in.s8();
    step.selectionY = in.s8();
    if (redo) {
        step.selectionAfterX = in.s8();
        step.selectionAfterY = in.s8();
    }
    step.joined = in.u8();
    return checkStep(game, step);
}

// The notation of a record with these many undo and redo steps (from the
// fourth version): an entry for every cell and step, and the cells
// selected beside the selected one.
std::size_t notationSize(const StagedGame& game, std::size_t undoSteps, std::size_t redoSteps)
{
    if (game.version < notationVersion)
        return 0;
    return (cellCount + undoSteps + redoSteps) * notationEntrySize + alsoSelectedSize;
}

// What is left after the redo steps: the seal, from the third version the
// origin before it, and from the fourth the notation before that.
std::size_t afterRedoSteps(const StagedGame& game, std::size_t undoSteps, std::size_t redoSteps)
{
    return notationSize(game, undoSteps, redoSteps) + (game.version >= originVersion ? originSize : 0) + checksumSize;
}

// What is left after the undo steps: from the second version the redo step
// count and what follows the redo steps (at the least).
std::size_t afterUndoSteps(const StagedGame& game, std::size_t undoSteps)
{
    return game.version > firstVersion ? 4 + afterRedoSteps(game, undoSteps, 0) : checksumSize;
}

const char* readSteps(ByteReader& in, StagedGame& game)
{
    const uint32_t count = in.u32();
    if (count > savedUndoStepLimit || in.remaining() < count * stepSize + afterUndoSteps(game, count) ||
        (game.version == firstVersion && in.remaining() != count * stepSize + checksumSize))
        return "the undo history does not fit the record";
    game.steps.resize(count);
    for (StagedStep& step : game.steps)
        if (const char* reason = readStep(in, game, step, false))
            return reason;
    // The game never writes the oldest step joined: nothing older is kept.
    if (!game.steps.empty() && game.steps.front().joined)
        return "the oldest undo step is joined to no older one";
    return nullptr;
}

const char* readRedoSteps(ByteReader& in, StagedGame& game)
{
    if (game.version == firstVersion)
        return nullptr;
    const uint32_t count = in.u32();
    if (count > savedUndoStepLimit ||
        in.remaining() != count * redoStepSize + afterRedoSteps(game, game.steps.size(), count))
        return "the redo steps do not fit the record";
    game.redoSteps.resize(count);
    for (StagedStep& step : game.redoSteps)
        if (const char* reason = readStep(in, game, step, true))
            return reason;
    // The cursor stands between actions: the first redo step starts one.
    if (!game.redoSteps.empty() && game.redoSteps.front().joined)
        return "the first redo step is joined to an undo step";
    return nullptr;
}

// Centre marks and a colour, checked.
const char* readNotationEntry(ByteReader& in, uint16_t& centreMarks, int& colour)
{
    centreMarks = in.u16();
    colour = in.u8();
    if (centreMarks > allMarks || colour > lastColour)
        return "a centre mark or colour out of range";
    return nullptr;
}

// From the fourth version: the centre marks and colours of the cells and
// the steps, and the cells selected beside the selected one.
const char* readNotation(ByteReader& in, StagedGame& game)
{
    if (game.version < notationVersion)
        return nullptr;
    for (int i = 0; i < cellCount; ++i)
        if (const char* reason = readNotationEntry(in, game.centreMarks[i], game.colours[i]))
            return reason;
    for (std::vector<StagedStep>* steps : {&game.steps, &game.redoSteps})
        for (StagedStep& step : *steps)
            if (const char* reason = readNotationEntry(in, step.centreMarks, step.colour))
                return reason;
    for (std::size_t byte = 0; byte < alsoSelectedSize; ++byte) {
        const unsigned bits = in.u8();
        for (int bit = 0; bit < 8; ++bit) {
            const std::size_t i = byte * 8 + static_cast<std::size_t>(bit);
            if (((bits >> bit) & 1u) && i >= static_cast<std::size_t>(cellCount))
                return "the cells selected lie outside the board";
            if (i < static_cast<std::size_t>(cellCount))
                game.alsoSelected[i] = (bits >> bit) & 1u;
        }
    }
    return nullptr;
}

// The code's nine characters as the game writes them, or nine 0 bytes.
const char* readCode(ByteReader& in, StagedGame& game)
{
    char text[codeLength];
    for (char& c : text)
        c = static_cast<char>(in.u8());
    if (std::all_of(text, text + codeLength, [](char c) { return c == 0; }))
        return nullptr;
    std::string why;
    std::string written;
    if (readPuzzleCode(std::string_view(text, codeLength), game.code, why))
        written = formatPuzzleCode(game.code);
    written.erase(std::remove(written.begin(), written.end(), '-'), written.end());
    if (written != std::string_view(text, codeLength))
        return "the puzzle's code is damaged";
    if (game.code.kind != static_cast<PuzzleKind>(game.kind) ||
        game.code.difficulty != static_cast<Difficulty>(game.difficulty))
        return "the puzzle's code names another kind or level";
    game.hasCode = true;
    return nullptr;
}

// Where the puzzle came from: a shared or daily puzzle has its code, one
// brought in as text has none, and only a daily one has a day, the day
// its code is made from.
const char* readOrigin(ByteReader& in, StagedGame& game)
{
    if (game.version < originVersion)
        return nullptr; // kept before origins were: a generated game
    game.origin = in.u8();
    if (game.origin > static_cast<int>(PuzzleOrigin::Daily))
        return "unknown origin of the puzzle";
    if (const char* reason = readCode(in, game))
        return reason;
    game.dailyDay = static_cast<int32_t>(in.u32());
    const PuzzleOrigin origin = static_cast<PuzzleOrigin>(game.origin);
    const bool needsCode = origin == PuzzleOrigin::Code || origin == PuzzleOrigin::Daily;
    const bool takesCode = needsCode || origin == PuzzleOrigin::Generated;
    if ((needsCode && !game.hasCode) || (!takesCode && game.hasCode))
        return "the puzzle's code does not fit its origin";
    if (origin != PuzzleOrigin::Daily ? game.dailyDay != 0
                                      : !(dailyCode(calendarDayOf(game.dailyDay), game.code.kind) == game.code))
        return "the daily puzzle's day does not fit its code";
    return nullptr;
}

const char* readRecord(const uint8_t* data, std::size_t size, StagedGame& game)
{
    if (const char* reason = checkSeal(data, size, game.version))
        return reason;
    ByteReader in(data + headerSize, size - headerSize);
    const char* reason = readChoices(in, game);
    if (!reason)
        reason = readCells(in, game);
    if (!reason)
        reason = checkPuzzle(game);
    if (!reason)
        reason = readSteps(in, game);
    if (!reason)
        reason = readRedoSteps(in, game);
    if (!reason)
        reason = readNotation(in, game);
    if (!reason)
        reason = readOrigin(in, game);
    return reason;
}

void setMarks(bool (&marks)[9], uint16_t bits)
{
    for (int d = 0; d < 9; ++d)
        marks[d] = (bits >> d) & 1u;
}

// The history of the staged steps: each change's "after" is its cell as the
// next newer change of that cell found it, or as the board holds it, and
// its selection after is the next newer change's selection before, or the
// game's selection.
void restoreHistory(const StagedGame& staged, GameModel& state)
{
    std::vector<Change> changes(staged.steps.size());
    CellEntry board[cellCount];
    for (int i = 0; i < cellCount; ++i)
        board[i] = entryOf(state.puzzle, i / boardSize, i % boardSize);
    KtPoint selection = state.selectedCell;
    for (std::size_t i = changes.size(); i-- > 0;) {
        const StagedStep& step = staged.steps[i];
        Change& change = changes[i];
        change.x = step.x;
        change.y = step.y;
        change.before.value = static_cast<int8_t>(step.value);
        setMarks(change.before.marks, step.marks);
        setMarks(change.before.centreMarks, step.centreMarks);
        change.before.colour = static_cast<int8_t>(step.colour);
        change.selectionBefore.set(step.selectionX, step.selectionY);
        change.joined = step.joined != 0;
        CellEntry& cell = board[cellIndex(step.x, step.y)];
        change.after = cell;
        change.selectionAfter = selection;
        cell = change.before;
        selection = change.selectionBefore;
    }
    state.history.clear();
    for (const Change& change : changes)
        state.history.record(change);
}

// The redo steps after the cursor: each change's "before" is its cell as
// the redo step before it of that cell left it, or as the board holds it.
void restoreRedoSteps(const StagedGame& staged, GameModel& state)
{
    CellEntry board[cellCount];
    for (int i = 0; i < cellCount; ++i)
        board[i] = entryOf(state.puzzle, i / boardSize, i % boardSize);
    for (const StagedStep& step : staged.redoSteps) {
        Change change;
        change.x = step.x;
        change.y = step.y;
        change.after.value = static_cast<int8_t>(step.value);
        setMarks(change.after.marks, step.marks);
        setMarks(change.after.centreMarks, step.centreMarks);
        change.after.colour = static_cast<int8_t>(step.colour);
        change.selectionBefore.set(step.selectionX, step.selectionY);
        change.selectionAfter.set(step.selectionAfterX, step.selectionAfterY);
        change.joined = step.joined != 0;
        CellEntry& cell = board[cellIndex(step.x, step.y)];
        change.before = cell;
        cell = change.after;
        state.history.recordUndone(change);
    }
}

void applyStaged(const StagedGame& staged, GameModel& state)
{
    PuzzleModel& puzzle = state.puzzle;
    std::memcpy(puzzle.zones, staged.zones, sizeof puzzle.zones);
    std::memcpy(puzzle.solution, staged.solution, sizeof puzzle.solution);
    std::memcpy(puzzle.givens, staged.givens, sizeof puzzle.givens);
    puzzle.loadPuzzle();
    for (int i = 0; i < cellCount; ++i) {
        puzzle.cells[i].value = static_cast<int8_t>(staged.values[i]);
        setMarks(puzzle.cells[i].marks, staged.marks[i]);
        setMarks(puzzle.cells[i].centreMarks, staged.centreMarks[i]);
        puzzle.cells[i].colour = static_cast<int8_t>(staged.colours[i]);
    }
    state.kind = static_cast<PuzzleKind>(staged.kind);
    state.difficulty = static_cast<Difficulty>(staged.difficulty);
    state.origin = static_cast<PuzzleOrigin>(staged.origin);
    state.hasCode = staged.hasCode;
    state.code = staged.hasCode ? staged.code : PuzzleCode();
    state.dailyDay = staged.dailyDay;
    state.noteMode = static_cast<NoteMode>(staged.noteMode);
    state.selectedNumber = staged.selectedNumber;
    state.selectedCell.set(staged.selectionX, staged.selectionY);
    std::memcpy(state.alsoSelected, staged.alsoSelected, sizeof state.alsoSelected);
    state.helpFlags = static_cast<uint8_t>(staged.helpFlags);
    restoreHistory(staged, state);
    restoreRedoSteps(staged, state);
    puzzle.checkBoard(state.difficulty);
    for (int d = 1; d <= 9; ++d)
        state.doneSoundPlayed[d - 1] = digitComplete(puzzle, d);
}

} // namespace

bool readSavedGame(const uint8_t* data, std::size_t size, GameModel& game, SavedGameInfo& info,
                   std::string& reason)
{
    auto staged = std::make_unique<StagedGame>();
    if (const char* refusal = readRecord(data, size, *staged)) {
        reason = refusal;
        return false;
    }
    applyStaged(*staged, game);
    info.playedMilliseconds = staged->milliseconds;
    return true;
}
