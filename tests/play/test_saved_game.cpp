// The saved game's record without a display: every field of a game in play
// comes back as it was (board, marks, clashes, undo history, selection,
// number, note mode, kind, help, time, and where the puzzle came from: its
// origin, code and day), the steps undone come back to be redone, the
// history keeps its newest steps when it is longer than a record holds,
// records of the older versions still load (as generated games), and every
// kind of bad record is refused with its reason while the game in memory
// stays untouched.
#include "play/saved_game.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "play/play_rules.h"
#include "play/puzzle_transfer.h"
#include "play/saved_game_bytes.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace {

// Offsets into a record (saved_game.cpp tells the layout).
constexpr std::size_t kindAt = 8, numberAt = 11, selectionXAt = 12, helpFlagsAt = 18;
// Each cell takes six bytes from offset 19 on. With 81 cells the count of undo steps therefore
// starts at 19 + 486 = 505.
constexpr std::size_t firstCellAt = 19;
constexpr std::size_t stepCountAt = firstCellAt + cellCount * 6;
// The count takes four bytes, so the first step starts at 509. The cases that spoil bytes from
// here on need at least one recorded step, which SetUp provides.
constexpr std::size_t firstStepAt = stepCountAt + 4;

// The bytes of the cells selected together: the notation's last.
constexpr std::size_t alsoSelectedBytes = 11;

// The origin, the code's nine characters and the day: just before the seal.
constexpr std::size_t originSize = 14;
std::size_t originAt(const std::vector<uint8_t>& record) { return record.size() - 4 - originSize; }
std::size_t codeAt(const std::vector<uint8_t>& record) { return originAt(record) + 1; }
std::size_t dayAt(const std::vector<uint8_t>& record) { return codeAt(record) + 9; }

// Writes the code's characters into the record, as the game writes them.
void putCode(std::vector<uint8_t>& record, const PuzzleCode& code)
{
    std::string text = formatPuzzleCode(code);
    text.erase(text.find('-'), 1);
    std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(codeAt(record)));
}

void putDay(std::vector<uint8_t>& record, int32_t day)
{
    for (int i = 0; i < 4; ++i)
        record[dayAt(record) + i] = static_cast<uint8_t>(static_cast<uint32_t>(day) >> (8 * i));
}

// Where the notation starts (the centre marks, colours and cells selected
// together): after the redo steps, before the origin.
std::size_t notationAt(const std::vector<uint8_t>& record)
{
    const std::size_t redoCountAt = firstStepAt + (record[stepCountAt] | record[stepCountAt + 1] << 8) * 8;
    return redoCountAt + 4 + (record[redoCountAt] | record[redoCountAt + 1] << 8) * 10;
}

// A code that fits the fixture's game: Random, Normal.
PuzzleCode randomNormalCode()
{
    PuzzleCode code;
    code.kind = PuzzleKind::Random;
    code.difficulty = Difficulty::Normal;
    code.seed = 4321;
    return code;
}

// The cases below use field 0 for the zone, 1 for the solution, 2 for the given, 3 for the digit
// and 5 for marks. For example, cellAt(40, 3) is 19 + 240 + 3 = 262, the digit of cell 40.
std::size_t cellAt(int index, int field) { return firstCellAt + 6 * static_cast<std::size_t>(index) + field; }

// Writes the checksum again after a change, so that only the change is
// judged.
void reseal(std::vector<uint8_t>& record)
{
    // The checksum covers everything except its own four bytes at the end, which are stored low
    // byte first. The record must hold at least four bytes, or the subtraction wraps around.
    const uint32_t crc = checksum32(record.data(), record.size() - 4);
    for (int i = 0; i < 4; ++i)
        record[record.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

// Where the redo steps start: after the undo steps and the redo count.
std::size_t firstRedoStepAt(const std::vector<uint8_t>& record)
{
    const std::size_t undoSteps = record[stepCountAt] | (record[stepCountAt + 1] << 8);
    return firstStepAt + undoSteps * 8 + 4;
}

int undoDepth(const GameModel& game)
{
    return static_cast<int>(game.history.undoableCount());
}

class SavedGame : public ::testing::Test {
protected:
    // A Random game on Normal played a little: digits (one of them
    // clashing), marks, an erased cell, note mode on, a selection, and an
    // undo history of several steps.
    void SetUp() override
    {
        seedRandom(11);
        PuzzleGenerator(game.puzzle, PuzzleKind::Random, Difficulty::Normal, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, Difficulty::Normal);
        std::vector<KtPoint> open;
        for (int i = 0; i < cellCount; ++i)
            if (!game.puzzle.cells[i].given)
                open.push_back(KtPoint(i / boardSize, i % boardSize));
        pressPanel(game, 4);
        pressCell(game, open[0].x, open[0].y, MouseLeft);
        pressCell(game, open[1].x, open[1].y, MouseLeft); // a second 4: one may clash
        pressPanel(game, 7);
        pressCell(game, open[2].x, open[2].y, MouseRight);
        pressCell(game, open[3].x, open[3].y, MouseRight);
        pressPanel(game, 0);
        pressCell(game, open[3].x, open[3].y, MouseLeft);
        pressPanel(game, 2);
        pressNoteBox(game);
        pressCell(game, open[4].x, open[4].y, MouseLeft); // a mark, in note mode
        // A 7 in open[2]'s row takes its mark 7 away in the same step.
        for (int mode = 1; mode < noteModeCount; ++mode)
            pressNoteBox(game); // round the note modes, back to plain
        pressPanel(game, 7);
        for (std::size_t i = 5; i < open.size(); ++i) {
            if (open[i].y == open[2].y && open[i].x != open[2].x) {
                pressCell(game, open[i].x, open[i].y, MouseLeft);
                break;
            }
        }
        game.helpFlags = HelpHint;
        game.kind = PuzzleKind::Random;
        info.playedMilliseconds = 3723456;
    }

    std::vector<uint8_t> record() const { return writeSavedGame(game, info); }
    // The game's record read into `back`, whose history is the game's and
    // which writes back the same record.
    void readBack(GameModel& back)
    {
        const std::vector<uint8_t> bytes = record();
        SavedGameInfo backInfo;
        std::string reason;
        ASSERT_TRUE(readSavedGame(bytes.data(), bytes.size(), back, backInfo, reason)) << reason;
        EXPECT_TRUE(back.history == game.history) << "the history read differs from the one played";
        EXPECT_EQ(writeSavedGame(back, backInfo), bytes) << "a read record writes back the same";
    }
    // The same redone in the game and in `back`, which stay alike.
    void redoInBoth(GameModel& back, int times);

    GameModel game;
    SavedGameInfo info;
};

void expectSameGame(const GameModel& a, const GameModel& b)
{
    EXPECT_EQ(std::memcmp(a.puzzle.zones, b.puzzle.zones, sizeof a.puzzle.zones), 0);
    EXPECT_EQ(std::memcmp(a.puzzle.solution, b.puzzle.solution, sizeof a.puzzle.solution), 0);
    EXPECT_EQ(std::memcmp(a.puzzle.givens, b.puzzle.givens, sizeof a.puzzle.givens), 0);
    EXPECT_EQ(std::memcmp(a.puzzle.cells, b.puzzle.cells, sizeof a.puzzle.cells), 0)
        << "digits, marks, givens, zones or clashes differ";
    EXPECT_EQ(std::memcmp(a.doneSoundPlayed, b.doneSoundPlayed, sizeof a.doneSoundPlayed), 0);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.noteMode, b.noteMode);
    EXPECT_EQ(a.selectedNumber, b.selectedNumber);
    EXPECT_EQ(a.selectedCell.x, b.selectedCell.x);
    EXPECT_EQ(a.selectedCell.y, b.selectedCell.y);
    EXPECT_EQ(std::memcmp(a.alsoSelected, b.alsoSelected, sizeof a.alsoSelected), 0) << "the cells selected differ";
    ASSERT_EQ(undoDepth(a), undoDepth(b));
    for (std::size_t i = 0; i < a.history.undoableCount(); ++i) {
        const Change& p = a.history.undoable(i);
        const Change& q = b.history.undoable(i);
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
        EXPECT_TRUE(p.before == q.before) << "change " << i;
        EXPECT_TRUE(p.after == q.after) << "change " << i;
        EXPECT_EQ(p.selectionBefore.x, q.selectionBefore.x);
        EXPECT_EQ(p.selectionBefore.y, q.selectionBefore.y);
        EXPECT_EQ(p.joined, q.joined);
    }
    EXPECT_EQ(a.helpFlags, b.helpFlags);
    EXPECT_EQ(a.origin, b.origin);
    EXPECT_EQ(a.hasCode, b.hasCode);
    EXPECT_TRUE(!a.hasCode || a.code == b.code);
    EXPECT_EQ(a.dailyDay, b.dailyDay);
}

void SavedGame::redoInBoth(GameModel& back, int times)
{
    Command redo;
    redo.name = PlayCommand::Redo;
    for (int i = 0; i < times; ++i) {
        runCommand(game, redo);
        runCommand(back, redo);
        expectSameGame(game, back);
    }
}

TEST_F(SavedGame, EveryFieldComesBackAndTheHistoryStillUndoes)
{
    ASSERT_GE(undoDepth(game), 4);
    const std::size_t steps = game.history.undoableCount();
    ASSERT_TRUE(game.history.undoable(steps - 1).joined || game.history.undoable(steps - 2).joined)
        << "no step that tidied a mark";
    const std::vector<uint8_t> bytes = record();
    GameModel back;
    SavedGameInfo backInfo;
    std::string reason;
    ASSERT_TRUE(readSavedGame(bytes.data(), bytes.size(), back, backInfo, reason)) << reason;
    expectSameGame(game, back);
    EXPECT_EQ(back.kind, PuzzleKind::Random);
    EXPECT_EQ(backInfo.playedMilliseconds, 3723456u);
    EXPECT_EQ(writeSavedGame(back, backInfo), bytes) << "a read record writes back the same";

    // Undoing both games click by click keeps them alike.
    while (game.history.canUndo()) {
        undoClick(game);
        undoClick(back);
        expectSameGame(game, back);
    }
}

// Three clicks undone, the placement that tidied a mark among them: the
// game read back redoes them as the game played does, and a new change
// drops them in both.
TEST_F(SavedGame, StepsUndoneComeBackToBeRedone)
{
    for (int i = 0; i < 3; ++i)
        undoClick(game);
    ASSERT_GE(game.history.redoableCount(), 4u) << "no joined step among those undone";
    GameModel back;
    readBack(back);
    redoInBoth(back, 2);
    EXPECT_TRUE(back.history.canRedo());
    pressCell(back, back.selectedCell.x, back.selectedCell.y, MouseRight);
    EXPECT_FALSE(back.history.canRedo()) << "a new change left something to redo";
}

// Centre marks and colours, on the board and in the history (steps of
// several cells at once, two of them undone to be redone), note mode on
// colours and the cells selected together come back as they were, and the
// game read back undoes and redoes as the game played does.
TEST_F(SavedGame, CentreMarksColoursAndTheCellsSelectedTogetherComeBack)
{
    std::vector<KtPoint> empty;
    for (int i = 0; i < cellCount && empty.size() < 4; ++i)
        if (game.puzzle.cells[i].value == 0)
            empty.push_back(KtPoint(i / boardSize, i % boardSize));
    ASSERT_EQ(empty.size(), 4u);
    pressElsewhere(game);
    for (KtPoint cell : empty)
        runCommand(game, commandForPress(game, cell.x, cell.y, MouseLeft, true));
    // Selecting records no step, so the selection that the older steps left
    // is not kept: a history of these steps alone.
    game.history.clear();
    pressKey(game, Key0 + 6, false, true);        // Ctrl+6: centre marks
    pressKey(game, Key0 + 3, false, false, true); // Alt+3: a colour
    pressKey(game, Key0 + 8, false, true);
    pressKey(game, Key0 + 2, true);               // Shift+2: corner marks
    undoClick(game);
    undoClick(game);
    game.noteMode = NoteMode::Colour;
    ASSERT_TRUE(game.puzzle.cell(empty[0].x, empty[0].y).centreMarks[5]);
    ASSERT_EQ(game.puzzle.cell(empty[1].x, empty[1].y).colour, 3);
    ASSERT_GE(game.history.redoableCount(), 5u) << "two steps of several cells to redo";

    GameModel back;
    readBack(back);
    expectSameGame(game, back);
    EXPECT_EQ(back.noteMode, NoteMode::Colour);
    redoInBoth(back, 2);
    EXPECT_TRUE(back.puzzle.cell(empty[2].x, empty[2].y).centreMarks[7]) << "the centre mark 8 was not redone";
    while (game.history.canUndo()) {
        undoClick(game);
        undoClick(back);
        expectSameGame(game, back);
    }
}

// A puzzle of each origin, as the game starts it, comes back with its
// origin, code and day: a continued puzzle brought in still files no best
// time, and Ctrl+C copies the same text, the code with it. The help flags
// come back too (given to all but the generated one, which files).
TEST(SavedGameOrigin, EveryOriginComesBackWithItsCodeAndDay)
{
    const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
    PuzzleCode chaosCode;
    chaosCode.kind = PuzzleKind::Chaos;
    chaosCode.seed = 77;
    const int32_t aMonday = 20003;
    const struct {
        PuzzleOrigin origin;
        std::function<void(GameModel&)> start;
        bool hasCode;
    } cases[] = {
        {PuzzleOrigin::Generated, [&](GameModel& g) { startCodePuzzle(g, chaosCode, PuzzleOrigin::Generated); }, true},
        {PuzzleOrigin::Pasted, [&](GameModel& g) { startReadPuzzle(g, readPuzzleText(classic), PuzzleOrigin::Pasted); },
         false},
        {PuzzleOrigin::Typed, [&](GameModel& g) { startReadPuzzle(g, readPuzzleText(classic), PuzzleOrigin::Typed); },
         false},
        {PuzzleOrigin::Code,
         [&](GameModel& g) { startReadPuzzle(g, readPuzzleText(formatPuzzleCode(chaosCode)), PuzzleOrigin::Pasted); },
         true},
        {PuzzleOrigin::Daily, [&](GameModel& g) { startDailyPuzzle(g, aMonday, PuzzleKind::Random); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.origin));
        GameModel game;
        c.start(game);
        if (c.origin != PuzzleOrigin::Generated)
            game.helpFlags = HelpSolutionCheck | HelpBackToCorrect;
        ASSERT_EQ(game.origin, c.origin);
        ASSERT_EQ(game.hasCode, c.hasCode);
        const std::vector<uint8_t> bytes = writeSavedGame(game, SavedGameInfo());
        GameModel back;
        SavedGameInfo info;
        std::string reason;
        ASSERT_TRUE(readSavedGame(bytes.data(), bytes.size(), back, info, reason)) << reason;
        expectSameGame(game, back);
        EXPECT_EQ(puzzleCopyText(back), puzzleCopyText(game));
        EXPECT_EQ(filesBestTime(back), c.origin == PuzzleOrigin::Generated);
        EXPECT_EQ(back.dailyDay, c.origin == PuzzleOrigin::Daily ? aMonday : 0);
        EXPECT_EQ(writeSavedGame(back, info), bytes);
    }
}

// A record of the third version has no notation before its origin, one of
// the second no origin after its redo steps either, and one of the first no
// redo steps: all load, the older two as generated games without a code,
// with the hint they had.
TEST_F(SavedGame, RecordsOfTheOlderVersionsLoadAsGeneratedGames)
{
    game.origin = PuzzleOrigin::Pasted;
    game.helpFlags = HelpHint;
    std::vector<uint8_t> bytes = record();
    ASSERT_EQ(bytes[originAt(bytes)], static_cast<uint8_t>(PuzzleOrigin::Pasted));
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(notationAt(bytes)),
                bytes.begin() + static_cast<std::ptrdiff_t>(originAt(bytes)));
    for (int version : {3, 2, 1}) {
        SCOPED_TRACE(version);
        if (version == 2)
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(originAt(bytes)), bytes.end() - 4);
        if (version == 1)
            bytes.erase(bytes.end() - 8, bytes.end() - 4); // no redo steps: their count
        bytes[6] = static_cast<uint8_t>(version);
        reseal(bytes);
        GameModel back;
        SavedGameInfo backInfo;
        std::string reason;
        ASSERT_TRUE(readSavedGame(bytes.data(), bytes.size(), back, backInfo, reason)) << reason;
        EXPECT_EQ(back.origin, version == 3 ? PuzzleOrigin::Pasted : PuzzleOrigin::Generated);
        EXPECT_FALSE(back.hasCode);
        EXPECT_TRUE(back.helpUsed(HelpHint));
        EXPECT_EQ(std::memcmp(back.puzzle.cells, game.puzzle.cells, sizeof back.puzzle.cells), 0);
        EXPECT_EQ(undoDepth(back), undoDepth(game));
    }
}

TEST_F(SavedGame, AHistoryLongerThanARecordHoldsKeepsItsNewestSteps)
{
    const KtPoint cell = game.selectedCell;
    Change unchanged;
    unchanged.x = cell.x;
    unchanged.y = cell.y;
    unchanged.before = unchanged.after = entryOf(game.puzzle, cell.x, cell.y);
    unchanged.selectionBefore = unchanged.selectionAfter = cell;
    for (std::size_t i = 0; i < savedUndoStepLimit + 5; ++i)
        game.history.record(unchanged);
    const std::vector<uint8_t> bytes = record();
    EXPECT_LE(bytes.size(), savedGameMaxSize);
    GameModel back;
    std::string reason;
    ASSERT_TRUE(readSavedGame(bytes.data(), bytes.size(), back, info, reason)) << reason;
    EXPECT_EQ(static_cast<std::size_t>(undoDepth(back)), savedUndoStepLimit);
}

// What tells the play screen a save is due: any change of the game, but
// not the time alone.
TEST_F(SavedGame, RecordsDifferingOnlyInTimeHoldTheSameGame)
{
    const std::vector<uint8_t> before = record();
    info.playedMilliseconds += 1000;
    EXPECT_TRUE(sameGameApartFromTime(before, record()));
    pressNoteBox(game);
    EXPECT_FALSE(sameGameApartFromTime(before, record())) << "note mode";
    pressNoteBox(game);
    // The second press of the note box has put note mode back, so the selection is all that
    // differs from the first record besides the time.
    pressElsewhere(game);
    EXPECT_FALSE(sameGameApartFromTime(before, record())) << "the selection";
    EXPECT_FALSE(sameGameApartFromTime(before, std::vector<uint8_t>()));
}

struct BadRecord {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    bool reseal; // the checksum made to fit the spoilt bytes
    const char* reason;
    int undone = 0; // clicks undone before the record is written
};

// GoogleTest finds this by argument lookup and shows the case's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const BadRecord& record, std::ostream* out)
{
    *out << record.name;
}

class BadSavedGame : public SavedGame, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadSavedGame, IsRefusedWithItsReasonAndTheGameStaysAsItWas)
{
    const BadRecord& bad = GetParam();
    for (int i = 0; i < bad.undone; ++i)
        undoClick(game);
    std::vector<uint8_t> bytes = record();
    bad.spoil(bytes);
    if (bad.reseal)
        reseal(bytes);

    seedRandom(3);
    GameModel other;
    PuzzleGenerator(other.puzzle, PuzzleKind::Classic, Difficulty::Easy, randomBelow).generate();
    other.puzzle.loadPuzzle();
    startPlay(other, Difficulty::Easy);
    const std::vector<uint8_t> before = writeSavedGame(other, SavedGameInfo());

    SavedGameInfo readInfo;
    std::string reason;
    EXPECT_FALSE(readSavedGame(bytes.data(), bytes.size(), other, readInfo, reason));
    EXPECT_NE(reason.find(bad.reason), std::string::npos) << reason;
    EXPECT_EQ(writeSavedGame(other, SavedGameInfo()), before) << "the game in memory changed";
}

// A cell index of the record whose cell is given, and one that is open.
int firstCell(const std::vector<uint8_t>& bytes, bool given)
{
    // Reads the given flag from the record's bytes, not from the game. Index 0 comes back if no
    // cell matches.
    for (int i = 0; i < cellCount; ++i)
        if ((bytes[cellAt(i, 2)] != 0) == given)
            return i;
    return 0;
}

const BadRecord badRecords[] = {
    {"Empty", [](std::vector<uint8_t>& b) { b.clear(); }, false, "not a saved game"},
    {"Garbage", [](std::vector<uint8_t>& b) { b.assign(600, 0x5A); }, false, "not a saved game"},
    {"CutShort", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }, false, "cut short"},
    {"LastByteGone", [](std::vector<uint8_t>& b) { b.pop_back(); }, false, "checksum"},
    {"AnotherVersion", [](std::vector<uint8_t>& b) { b[6] = 5; }, true, "another version"},
    {"WrongChecksum", [](std::vector<uint8_t>& b) { b[cellAt(40, 3)] ^= 1; }, false, "checksum"},
    {"Huge", [](std::vector<uint8_t>& b) { b.resize(savedGameMaxSize + 1); }, true, "larger than any game"},
    {"UnknownKind", [](std::vector<uint8_t>& b) { b[kindAt] = 3; }, true, "unknown kind"},
    {"NumberOutOfRange", [](std::vector<uint8_t>& b) { b[numberAt] = 10; }, true, "number out of range"},
    {"SelectionOffTheBoard", [](std::vector<uint8_t>& b) { b[selectionXAt] = 9; }, true, "outside the board"},
    {"ZoneOfTenCells",
     [](std::vector<uint8_t>& b) { b[cellAt(0, 0)] = static_cast<uint8_t>(b[cellAt(0, 0)] % 9 + 1); }, true,
     "nine cells each"},
    {"ZoneNumberZero", [](std::vector<uint8_t>& b) { b[cellAt(5, 0)] = 0; }, true, "out of range"},
    {"GivenAgainstTheSolution",
     [](std::vector<uint8_t>& b) {
         const int i = firstCell(b, true);
         b[cellAt(i, 2)] = b[cellAt(i, 3)] = static_cast<uint8_t>(b[cellAt(i, 1)] % 9 + 1);
     },
     true, "given disagrees"},
    {"SolutionBreaksTheRules",
     [](std::vector<uint8_t>& b) {
         const int i = firstCell(b, false);
         b[cellAt(i, 1)] = static_cast<uint8_t>(b[cellAt(i, 1)] % 9 + 1);
     },
     true, "breaks the rules"},
    {"DigitTen", [](std::vector<uint8_t>& b) { b[cellAt(firstCell(b, false), 3)] = 10; }, true, "out of range"},
    {"TenthMark", [](std::vector<uint8_t>& b) { b[cellAt(firstCell(b, false), 5)] = 2; }, true, "out of range"},
    {"UndoStepOffTheBoard", [](std::vector<uint8_t>& b) { b[firstStepAt] = 9; }, true, "outside the board"},
    {"UndoStepMarkOutOfRange", [](std::vector<uint8_t>& b) { b[firstStepAt + 4] = 4; }, true, "out of range"},
    {"UndoStepJoinedOutOfRange", [](std::vector<uint8_t>& b) { b[firstStepAt + 7] = 2; }, true, "out of range"},
    {"OldestUndoStepJoined", [](std::vector<uint8_t>& b) { b[firstStepAt + 7] = 1; }, true, "joined to no older"},
    {"HelpFlagUnknown", [](std::vector<uint8_t>& b) { b[helpFlagsAt] = 8; }, true, "help flags out of range"},
    {"HelpFlagInASecondLayoutRecord",
     [](std::vector<uint8_t>& b) {
         b.erase(b.begin() + static_cast<std::ptrdiff_t>(notationAt(b)), b.end() - 4);
         b[6] = 2;
         b[helpFlagsAt] = 2; // the byte said only whether a hint was used
     },
     true, "help flags out of range"},
    {"CentreMarkOutOfRange", [](std::vector<uint8_t>& b) { b[notationAt(b) + 3 * 7 + 1] = 2; }, true,
     "centre mark or colour out of range"},
    {"ColourTen", [](std::vector<uint8_t>& b) { b[notationAt(b) + 3 * 7 + 2] = 10; }, true,
     "centre mark or colour out of range"},
    {"UndoStepColourTen", [](std::vector<uint8_t>& b) { b[notationAt(b) + 3 * cellCount + 2] = 10; }, true,
     "centre mark or colour out of range"},
    {"RedoStepCentreMarkOutOfRange",
     [](std::vector<uint8_t>& b) { b[originAt(b) - alsoSelectedBytes - 3 + 1] = 4; }, true,
     "centre mark or colour out of range", 2},
    {"SelectedBeyondTheBoard", [](std::vector<uint8_t>& b) { b[originAt(b) - 1] = 2; }, true,
     "selected lie outside the board"},
    {"NotationCutShort",
     [](std::vector<uint8_t>& b) { b.erase(b.begin() + static_cast<std::ptrdiff_t>(notationAt(b))); }, true,
     "does not fit"},
    {"UnknownOrigin", [](std::vector<uint8_t>& b) { b[originAt(b)] = 5; }, true, "unknown origin"},
    {"CodeMistyped",
     [](std::vector<uint8_t>& b) {
         putCode(b, randomNormalCode());
         b[codeAt(b) + 2] = b[codeAt(b) + 2] == 'X' ? 'Y' : 'X';
     },
     true, "code is damaged"},
    {"CodeInLowerCase",
     [](std::vector<uint8_t>& b) {
         putCode(b, randomNormalCode());
         for (std::size_t i = codeAt(b); i < dayAt(b); ++i)
             b[i] = static_cast<uint8_t>(std::tolower(b[i]));
     },
     true, "code is damaged"},
    {"CodeOfAnotherLevel",
     [](std::vector<uint8_t>& b) {
         PuzzleCode code = randomNormalCode();
         code.difficulty = Difficulty::Hard;
         putCode(b, code);
     },
     true, "another kind or level"},
    {"PastedPuzzleWithACode",
     [](std::vector<uint8_t>& b) {
         b[originAt(b)] = static_cast<uint8_t>(PuzzleOrigin::Pasted);
         putCode(b, randomNormalCode());
     },
     true, "does not fit its origin"},
    {"SharedPuzzleWithoutItsCode", [](std::vector<uint8_t>& b) { b[originAt(b)] = static_cast<uint8_t>(PuzzleOrigin::Code); },
     true, "does not fit its origin"},
    {"DailyPuzzleOfAnotherDay",
     [](std::vector<uint8_t>& b) {
         b[originAt(b)] = static_cast<uint8_t>(PuzzleOrigin::Daily);
         putCode(b, randomNormalCode());
         putDay(b, 20000);
     },
     true, "day does not fit its code"},
    {"DayOfAGeneratedPuzzle", [](std::vector<uint8_t>& b) { putDay(b, 20000); }, true, "day does not fit"},
    {"UndoCountBeyondTheRecord", [](std::vector<uint8_t>& b) { b[stepCountAt] += 1; }, true, "does not fit"},
    {"RedoStepOffTheBoard", [](std::vector<uint8_t>& b) { b[firstRedoStepAt(b) + 1] = 9; }, true, "outside the board",
     2},
    {"RedoSelectionOffTheBoard", [](std::vector<uint8_t>& b) { b[firstRedoStepAt(b) + 7] = 9; }, true,
     "outside the board", 2},
    {"RedoStepOnAGiven",
     [](std::vector<uint8_t>& b) {
         const int i = firstCell(b, true);
         b[firstRedoStepAt(b)] = static_cast<uint8_t>(i / boardSize);
         b[firstRedoStepAt(b) + 1] = static_cast<uint8_t>(i % boardSize);
     },
     true, "changes a given", 2},
    {"FirstRedoStepJoined", [](std::vector<uint8_t>& b) { b[firstRedoStepAt(b) + 9] = 1; }, true, "joined", 2},
    {"RedoCountBeyondTheRecord", [](std::vector<uint8_t>& b) { b[firstRedoStepAt(b) - 4] += 1; }, true,
     "do not fit", 2},
    {"RedoCountInAFirstLayoutRecord", [](std::vector<uint8_t>& b) { b[6] = 1; }, true, "does not fit"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Records, BadSavedGame, ::testing::ValuesIn(badRecords),
                         [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

} // namespace
