// The game's history without a display: sequences of commands on a
// generated Classic puzzle, with the board, the selection and what can be
// undone and redone after each; a kept game in the record's first layout,
// written byte by byte, read back with its history whole; and the command
// every key names, Ctrl's included.
#include "play/play_rules.h"

#include "tests/play/easy_classic_game.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "play/saved_game.h"
#include "play/saved_game_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cells a sequence names: A and B see each other (one row), C sees
// neither; G is a given.
enum Where { None, A, B, C, G };

struct Step {
    PlayCommand name;
    Where cell;  // Place, Mark, Erase
    int number;  // Place, Mark, ChooseNumber
    // After the step: the digits of A, B and C, their marks for 5, the
    // selected cell, the actions that can be undone and whether one can be
    // redone.
    int a, b, c;
    const char* marks5; // "ABC" for A, B and C marked, "-" for none of them
    Where selected;
    int undoable;
    bool redoable;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

constexpr PlayCommand Place = PlayCommand::Place, Mark = PlayCommand::Mark, Erase = PlayCommand::Erase,
                      Number = PlayCommand::ChooseNumber, Undo = PlayCommand::Undo, Redo = PlayCommand::Redo,
                      Reset = PlayCommand::Reset, Fill = PlayCommand::FillMarks, Clear = PlayCommand::ClearMarks,
                      Deselect = PlayCommand::Deselect;

const Sequence sequences[] = {
    {"a placement that tidies marks is one action, undone and redone whole",
     {
         {Number, None, 5, 0, 0, 0, "-", None, 0, false},
         {Mark, B, 5, 0, 0, 0, "B", B, 1, false},
         {Mark, C, 5, 0, 0, 0, "BC", C, 2, false},
         {Place, A, 5, 5, 0, 0, "C", A, 3, false},
         {Undo, None, 0, 0, 0, 0, "BC", C, 2, true},
         {Redo, None, 0, 5, 0, 0, "C", A, 3, false},
         {Undo, None, 0, 0, 0, 0, "BC", C, 2, true},
         {Undo, None, 0, 0, 0, 0, "B", B, 1, true},
         // A new click starts a new line of play: what was undone is gone.
         {Place, C, 3, 0, 0, 3, "B", C, 2, false},
         {Redo, None, 0, 0, 0, 3, "B", C, 2, false},
         {Undo, None, 0, 0, 0, 0, "B", B, 1, true},
         {Undo, None, 0, 0, 0, 0, "-", None, 0, true},
         {Undo, None, 0, 0, 0, 0, "-", None, 0, true},
         {Redo, None, 0, 0, 0, 0, "B", B, 1, true},
     }},
    {"clicks that change nothing leave nothing, a click that only selects is undone",
     {
         {Place, A, 7, 7, 0, 0, "-", A, 1, false},
         {Place, A, 7, 0, 0, 0, "-", A, 2, false},
         {Erase, A, 0, 0, 0, 0, "-", A, 2, false},
         {Place, G, 4, 0, 0, 0, "-", A, 2, false},
         {Erase, C, 0, 0, 0, 0, "-", C, 3, false},
         {Deselect, None, 0, 0, 0, 0, "-", None, 3, false},
         {Undo, None, 0, 0, 0, 0, "-", A, 2, true},
         {Undo, None, 0, 7, 0, 0, "-", A, 1, true},
         {Undo, None, 0, 0, 0, 0, "-", None, 0, true},
     }},
    {"filling and clearing every mark are an action each; a reset keeps the history",
     {
         {Place, A, 5, 5, 0, 0, "-", A, 1, false},
         {Fill, None, 0, 5, 0, 0, "C", A, 2, false},
         {Clear, None, 0, 5, 0, 0, "-", A, 3, false},
         {Clear, None, 0, 5, 0, 0, "-", A, 3, false},
         {Undo, None, 0, 5, 0, 0, "C", A, 2, true},
         {Reset, None, 0, 0, 0, 0, "-", A, 2, true},
         {Undo, None, 0, 0, 0, 0, "-", A, 1, true},
         {Undo, None, 0, 0, 0, 0, "-", None, 0, true},
     }},
    {"every kind of change is redone as it was undone, and a new change drops the rest",
     {
         {Place, A, 5, 5, 0, 0, "-", A, 1, false},
         {Mark, C, 5, 5, 0, 0, "C", C, 2, false},
         {Erase, C, 0, 5, 0, 0, "-", C, 3, false},
         {Fill, None, 0, 5, 0, 0, "C", C, 4, false},
         {Clear, None, 0, 5, 0, 0, "-", C, 5, false},
         {Undo, None, 0, 5, 0, 0, "C", C, 4, true},
         {Undo, None, 0, 5, 0, 0, "-", C, 3, true},
         {Undo, None, 0, 5, 0, 0, "C", C, 2, true},
         {Undo, None, 0, 5, 0, 0, "-", A, 1, true},
         {Undo, None, 0, 0, 0, 0, "-", None, 0, true},
         {Redo, None, 0, 5, 0, 0, "-", A, 1, true},
         {Redo, None, 0, 5, 0, 0, "C", C, 2, true},
         {Redo, None, 0, 5, 0, 0, "-", C, 3, true},
         {Redo, None, 0, 5, 0, 0, "C", C, 4, true},
         {Redo, None, 0, 5, 0, 0, "-", C, 5, false},
         {Redo, None, 0, 5, 0, 0, "-", C, 5, false},
         {Undo, None, 0, 5, 0, 0, "C", C, 4, true},
         {Undo, None, 0, 5, 0, 0, "-", C, 3, true},
         {Mark, B, 5, 5, 0, 0, "B", B, 4, false},
         {Redo, None, 0, 5, 0, 0, "B", B, 4, false},
         {Undo, None, 0, 5, 0, 0, "-", C, 3, true},
         {Redo, None, 0, 5, 0, 0, "B", B, 4, false},
     }},
};

class History : public ::testing::Test {
protected:
    void SetUp() override
    {
        startEasyClassicGame(game);
        game.options.tidyMarks = true;
        // A and B open in one row, C open and seeing neither, and for C a
        // 5 that neither A nor B's row, columns or zones rule out.
        for (int i = 0; i < cellCount && cells[C].x < 0; ++i)
            pickCells(KtPoint(i / boardSize, i % boardSize));
        ASSERT_GE(cells[C].x, 0) << "no cells of the sorts the sequences need";
    }

    void pickCells(KtPoint a)
    {
        if (given(a))
            return;
        for (int x = 0; x < boardSize; ++x) {
            const KtPoint b(x, a.y);
            if (x == a.x || given(b))
                continue;
            for (int i = 0; i < cellCount; ++i) {
                const KtPoint c(i / boardSize, i % boardSize);
                if (!given(c) && !sees(c, a) && !sees(c, b) && candidate(c, 5) && candidate(b, 5)) {
                    cells[A] = a;
                    cells[B] = b;
                    cells[C] = c;
                    return;
                }
            }
        }
    }
    bool given(KtPoint p) const
    {
        if (game.puzzle.cell(p.x, p.y).given) {
            cells[G] = p;
            return true;
        }
        return false;
    }
    bool sees(KtPoint p, KtPoint q) const
    {
        return p.x == q.x || p.y == q.y || game.puzzle.cell(p.x, p.y).zone == game.puzzle.cell(q.x, q.y).zone;
    }
    // No given 5 that the cell sees.
    bool candidate(KtPoint p, int d) const
    {
        for (int i = 0; i < cellCount; ++i) {
            const KtPoint q(i / boardSize, i % boardSize);
            if (game.puzzle.cells[i].given && game.puzzle.cells[i].value == d && sees(p, q))
                return false;
        }
        return true;
    }

    Command commandOf(const Step& step) const
    {
        Command command;
        command.name = step.name;
        command.cell = cells[step.cell];
        command.number = step.number;
        return command;
    }
    // The actions before the history's cursor.
    int undoableActions() const
    {
        int actions = 0;
        for (std::size_t i = 0; i < game.history.undoableCount(); ++i)
            actions += game.history.undoable(i).joined ? 0 : 1;
        return actions;
    }
    std::string marks5() const
    {
        std::string marked;
        for (Where w : {A, B, C})
            if (game.puzzle.cell(cells[w].x, cells[w].y).marks[4])
                marked += "-ABC"[w];
        return marked.empty() ? "-" : marked;
    }
    const Cell& cellAt(Where w) const { return game.puzzle.cell(cells[w].x, cells[w].y); }

    GameModel game;
    mutable KtPoint cells[5] = {KtPoint(-1, -1), KtPoint(-1, -1), KtPoint(-1, -1), KtPoint(-1, -1),
                                KtPoint(-1, -1)};
};

TEST_F(History, CommandsLeaveTheBoardTheSelectionAndWhatCanBeUndoneAsTheyShould)
{
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        SetUp();
        int index = 0;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE("step " + std::to_string(++index));
            runCommand(game, commandOf(step));
            EXPECT_EQ(cellAt(A).value, step.a);
            EXPECT_EQ(cellAt(B).value, step.b);
            EXPECT_EQ(cellAt(C).value, step.c);
            EXPECT_EQ(marks5(), step.marks5);
            EXPECT_EQ(game.selectedCell.x, cells[step.selected].x);
            EXPECT_EQ(game.selectedCell.y, cells[step.selected].y);
            EXPECT_EQ(undoableActions(), step.undoable);
            EXPECT_EQ(game.history.canRedo(), step.redoable);
        }
    }
}

// A kept game as the record's first layout has it, written field by field:
// marks for 5 in B and C, a 5 in A that tidied B's mark away, A selected.
std::vector<uint8_t> firstLayoutRecord(const GameModel& game, const KtPoint (&cells)[5])
{
    ByteWriter out;
    out.bytes("UGSAVE", 6);
    out.u16(1);
    for (uint8_t choice : {0, 0, 0, 5}) // Classic, Easy, note mode off, number 5
        out.u8(choice);
    out.s8(static_cast<int8_t>(cells[A].x));
    out.s8(static_cast<int8_t>(cells[A].y));
    out.u32(61000);
    out.u8(0); // no hint
    for (int i = 0; i < cellCount; ++i) {
        const KtPoint at(i / boardSize, i % boardSize);
        const bool a = at.x == cells[A].x && at.y == cells[A].y, c = at.x == cells[C].x && at.y == cells[C].y;
        out.u8(static_cast<uint8_t>(game.puzzle.zones[i]));
        out.u8(static_cast<uint8_t>(game.puzzle.solution[i]));
        out.u8(static_cast<uint8_t>(game.puzzle.givens[i]));
        out.u8(static_cast<uint8_t>(a ? 5 : game.puzzle.givens[i]));
        out.u16(c ? 1u << 4 : 0);
    }
    // Each step: the cell, its digit and marks before, the selection before,
    // joined to the step before it.
    struct OldStep {
        Where cell;
        uint16_t marks;
        Where selection;
        uint8_t joined;
    };
    const OldStep steps[] = {{B, 0, None, 0}, {C, 0, B, 0}, {A, 0, C, 0}, {B, 1u << 4, A, 1}};
    out.u32(4);
    for (const OldStep& step : steps) {
        out.u8(static_cast<uint8_t>(cells[step.cell].x));
        out.u8(static_cast<uint8_t>(cells[step.cell].y));
        out.u8(0);
        out.u16(step.marks);
        out.s8(static_cast<int8_t>(cells[step.selection].x));
        out.s8(static_cast<int8_t>(cells[step.selection].y));
        out.u8(step.joined);
    }
    out.u32(checksum32(out.data.data(), out.data.size()));
    return out.data;
}

// A record of the first layout as the game writes it now: the newest
// version, no redo steps after the undo steps, no centre marks, colours or
// cells selected together (an empty entry for every cell and undo step,
// no bit of the selection), and a generated puzzle without a code (no
// origin, no code characters, no day).
std::vector<uint8_t> inTheNewLayout(std::vector<uint8_t> record)
{
    constexpr std::size_t stepCountAt = 19 + cellCount * 6;
    const std::size_t undoSteps = record[stepCountAt] | record[stepCountAt + 1] << 8;
    record[6] = 4;
    record.resize(record.size() - 4);
    ByteWriter out;
    out.data = record;
    out.u32(0);
    for (std::size_t i = 0; i < (cellCount + undoSteps) * 3 + 11; ++i)
        out.u8(0);
    out.u8(0);
    for (int i = 0; i < 9; ++i)
        out.u8(0);
    out.u32(0);
    out.u32(checksum32(out.data.data(), out.data.size()));
    return out.data;
}

// The record keeps only what each change undoes; what it did and the
// selection it left are worked out again, so that the game read back has
// the history of the game played, redo included.
TEST_F(History, AKeptGameOfTheFirstLayoutComesBackWithItsWholeHistory)
{
    const std::vector<uint8_t> record = firstLayoutRecord(game, cells);
    for (const Step& step : sequences[0].steps) {
        if (step.name == Undo)
            break;
        runCommand(game, commandOf(step));
    }
    GameModel back;
    SavedGameInfo info;
    std::string reason;
    ASSERT_TRUE(readSavedGame(record.data(), record.size(), back, info, reason)) << reason;
    EXPECT_TRUE(back.history == game.history) << "the history read differs from the one played";
    EXPECT_EQ(info.playedMilliseconds, 61000u);
    const std::vector<uint8_t> now = inTheNewLayout(record);
    EXPECT_EQ(writeSavedGame(back, info), now) << "the game read writes back the same game";
    EXPECT_EQ(writeSavedGame(game, info), now) << "the game played writes the same record";

    Command undo, redo;
    undo.name = Undo;
    redo.name = Redo;
    runCommand(back, undo);
    EXPECT_EQ(back.puzzle.cell(cells[A].x, cells[A].y).value, 0);
    EXPECT_TRUE(back.puzzle.cell(cells[B].x, cells[B].y).marks[4]) << "the tidied mark is back";
    EXPECT_EQ(back.selectedCell.x, cells[C].x);
    runCommand(back, redo);
    EXPECT_EQ(back.puzzle.cell(cells[A].x, cells[A].y).value, 5);
    EXPECT_FALSE(back.puzzle.cell(cells[B].x, cells[B].y).marks[4]);
    EXPECT_EQ(back.selectedCell.x, cells[A].x);
}

// Every key of the play screen names its command, with the cell, number or
// step it needs, for a selected cell in note mode or not.
struct KeyCase {
    int code;
    bool shift, noteMode;
    PlayCommand name;
    int number; // Place, Mark, ChooseNumber
    KtPoint step; // MoveSelection
    bool ctrl = false;
};

const KeyCase keyCases[] = {
    {KeyEnter, false, false, Place, 4, {}},           {KeyPadEnter, true, false, Mark, 4, {}},
    {KeyEnter, false, true, Mark, 4, {}},              {KeyEnter, true, true, Place, 4, {}},
    {KeyDelete, false, false, Erase, 0, {}},           {KeyPadDelete, false, true, Erase, 0, {}},
    {KeyC, false, false, Fill, 0, {}},                 {KeyC, true, false, Clear, 0, {}},
    {KeyLeft, false, false, PlayCommand::MoveSelection, 0, {-1, 0}},
    {KeyPadDown, false, false, PlayCommand::MoveSelection, 0, {0, 1}},
    {Key0 + 7, false, false, Number, 7, {}},           {KeyPad0 + 2, false, false, Number, 2, {}},
    {KeyBackspace, false, false, Number, 0, {}},       {KeyT, false, false, PlayCommand::SwitchNoteMode, 0, {}},
    {KeyZ, false, false, Undo, 0, {}},                 {KeySpace, false, false, PlayCommand::Pause, 0, {}},
    {KeyP, false, false, PlayCommand::Pause, 0, {}},   {KeyH, false, false, PlayCommand::Hint, 0, {}},
    {KeyEscape, false, false, PlayCommand::Exit, 0, {}}, {KeyA, false, false, PlayCommand::None, 0, {}},
    {KeyY, false, false, Redo, 0, {}, true},           {KeyZ, true, false, Redo, 0, {}, true},
    {KeyZ, false, false, Undo, 0, {}, true},           {KeyY, false, false, PlayCommand::None, 0, {}},
};

TEST_F(History, EveryKeyNamesItsCommand)
{
    game.selectedCell = cells[A];
    game.selectedNumber = 4;
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE("key " + std::to_string(c.code) + (c.shift ? " with Shift" : "") + (c.ctrl ? " with Ctrl" : "") +
                     (c.noteMode ? " in note mode" : ""));
        game.noteMode = c.noteMode ? NoteMode::Corner : NoteMode::Plain;
        const Command command = commandForKey(game, c.code, c.shift, c.ctrl);
        EXPECT_EQ(command.name, c.name);
        if (c.name == Place || c.name == Mark || c.name == Erase) {
            EXPECT_EQ(command.cell.x, cells[A].x);
            EXPECT_EQ(command.cell.y, cells[A].y);
        }
        if (c.name == Place || c.name == Mark || c.name == Erase || c.name == Number) {
            EXPECT_EQ(command.number, c.number);
        }
        EXPECT_EQ(command.step.x, c.step.x);
        EXPECT_EQ(command.step.y, c.step.y);
    }
    game.selectedCell.set(-1, -1);
    EXPECT_EQ(commandForKey(game, KeyEnter, false).name, PlayCommand::None) << "Enter without a selection";
    EXPECT_EQ(commandForKey(game, KeyDelete, false).name, PlayCommand::None) << "Delete without a selection";
}

} // namespace
