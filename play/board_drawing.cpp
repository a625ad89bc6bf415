// Drawing the play screen, back to front: the background, the zone tiles,
// the shade of the selected cell's houses, the player's colours, the
// highlight of the chosen digit's cells, the digits and marks (corner and
// centre), the zone borders, the selected cells, the note-mode box and its
// mode, the number panel, the overlay,
// the clock, the grade, the caption with the best time, and the four
// buttons. Each picture and font is drawn in one batch where
// the order between its pieces cannot show.
#include "play/play_screen.h"
#include "base/frame_requests.h"
#include "play/cell_selection.h"
#include "base/utilities.h"
#include "media/text_fitting.h"
#include "play/play_layout.h"
#include "play/play_rules.h"
#include "play/technique_words.h"

#include <utility>
#include <vector>

namespace {

// The game clock shows the hours of the day only.
constexpr int secondsPerDay = 24 * 3600;

// Texts of one font, each at its corner.
struct TextBatch {
    std::vector<KtPoint> corners;
    std::vector<const char*> texts;

    void clear()
    {
        corners.clear();
        texts.clear();
    }
    void add(KtPoint corner, const char* text)
    {
        corners.push_back(corner);
        texts.push_back(text);
    }
};

// The board's fonts in the order they are drawn.
enum BoardFont {
    conflictDigits, givenDigits, placedDigits, conflictMarks, plainMarks, strongMarks, centreMarks, boardFontCount
};

// Centre marks stand in one row up to this many, in two rows beyond.
constexpr int centreMarksInRow = 5;

// The batches the board is drawn in: the corners of each zone picture, the
// digits and marks of each font, and the two border pictures' places.
// Refilled by every frame, so drawing the board allocates nothing once they
// have grown to a board's worth.
struct BoardBatches {
    std::vector<KtPoint> zoneCorners[9];
    std::vector<KtPoint> colourCorners[9];
    std::vector<KtPoint> highlightCorners;
    std::vector<KtPoint> houseCorners;
    TextBatch texts[boardFontCount];
    std::vector<KtPoint> verticalLines;
    std::vector<KtPoint> horizontalLines;
};

BoardBatches& boardBatches()
{
    static BoardBatches batches;
    return batches;
}

const char* const digitTexts[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Everything the clock's text can cover, whatever time it shows: the band of
// its lines from the screen's left edge to the board, or further should the
// widest time reach further.
KtRect clockAreaOf(const KtFont& font)
{
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const int width = font.textWidth(KtString("%c%c:%c%c:%c%c", digit, digit, digit, digit, digit, digit));
        widest = width > widest ? width : widest;
    }
    const int right = play::clockX + widest > play::boardLeft ? play::clockX + widest : play::boardLeft;
    return KtRect(0, play::clockY, right, font.textHeight(KtString("0")));
}

// The number panel shows its small numbers, where marks sit in a cell,
// while a left click writes marks.
bool smallPanelNumbers(const GameModel& game)
{
    return game.noteMode == NoteMode::Corner || game.noteMode == NoteMode::Centre;
}

// The font a cell's digit is drawn in, or -1 for an empty cell.
int digitFontOf(const Cell& cell)
{
    return cell.conflict ? conflictDigits : cell.given ? givenDigits : cell.value ? placedDigits : -1;
}

} // namespace

void PlayScreen::draw()
{
    gameBackground.draw();
    // No digit or mark reaches beyond its own cell, so the board looks as if
    // drawn cell by cell, at a fraction of the texture changes.
    drawZoneTiles();
    if (game.clock.pauseStart == 0.0f) {
        drawHouseShade();
        drawCellColours();
        drawDigitHighlights();
        drawCellTexts();
    }
    drawZoneBorders();
    drawSelection();
    drawNumberPanel();
    gameOverlay.draw();
    drawClock();
    drawGrade();
    drawCaption();
    drawButtons();
}

KtPoint PlayScreen::boardCell() const
{
    return KtPoint(zoneSprites[0].width(), zoneSprites[0].height());
}

// Each cell's picture of the nine (its zone's or its colour's: element
// n-1 for the cell's n, none for 0), each picture's at once.
void PlayScreen::drawCellPictures(KtSprite (&pictures)[9], std::vector<KtPoint> (&corners)[9], int8_t Cell::*number)
{
    const KtPoint size = boardCell();
    for (std::vector<KtPoint>& batch : corners)
        batch.clear();
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int n = game.puzzle.cell(x, y).*number;
            if (n >= 1 && n <= 9)
                corners[n - 1].push_back(KtPoint(play::boardLeft + x * size.x, play::boardTop + y * size.y));
        }
    }
    for (int n = 0; n < 9; ++n)
        pictures[n].drawAtEach(corners[n].data(), corners[n].size());
}

void PlayScreen::drawZoneTiles()
{
    drawCellPictures(zoneSprites, boardBatches().zoneCorners, &Cell::zone);
}

// The colours the player gave cells.
void PlayScreen::drawCellColours()
{
    drawCellPictures(colourSprites, boardBatches().colourCorners, &Cell::colour);
}

// The selection ring on every selected cell.
void PlayScreen::drawSelection()
{
    for (KtPoint cell : selectedCells(game))
        selectSprite.drawAt(play::boardLeft + 1 + boardCell().x * cell.x, play::boardTop + 1 + boardCell().y * cell.y);
}

// With the option on, every cell of the selected cell's row, column and
// zone a shade darker.
void PlayScreen::drawHouseShade()
{
    const KtPoint at = game.selectedCell;
    if (!game.options.showHouses || at.x < 0 || at.y < 0)
        return;
    std::vector<KtPoint>& corners = boardBatches().houseCorners;
    corners.clear();
    const KtPoint size = boardCell();
    const int zone = game.puzzle.cell(at.x, at.y).zone;
    for (int x = 0; x < boardSize; ++x)
        for (int y = 0; y < boardSize; ++y)
            if (x == at.x || y == at.y || game.puzzle.cell(x, y).zone == zone)
                corners.push_back(KtPoint(play::boardLeft + x * size.x, play::boardTop + y * size.y));
    houseShadeSprite.drawAtEach(corners.data(), corners.size());
}

// Every cell that holds the chosen digit, lightened and framed.
void PlayScreen::drawDigitHighlights()
{
    const int digit = highlightedDigit(game);
    std::vector<KtPoint>& corners = boardBatches().highlightCorners;
    corners.clear();
    const KtPoint size = boardCell();
    for (int x = 0; x < boardSize && digit != 0; ++x)
        for (int y = 0; y < boardSize; ++y)
            if (game.puzzle.cell(x, y).value == digit)
                corners.push_back(KtPoint(play::boardLeft + x * size.x, play::boardTop + y * size.y));
    highlightSprite.drawAtEach(corners.data(), corners.size());
}

// The digits and marks, each font's at once.
void PlayScreen::drawCellTexts()
{
    const KtFont* const fonts[boardFontCount] = {&conflictFont,      &originalFont,    &puzzleFont,
                                                 &conflictSmallFont, &puzzleSmallFont, &highlightSmallFont,
                                                 &centreSmallFont};
    for (TextBatch& batch : boardBatches().texts)
        batch.clear();
    for (int x = 0; x < boardSize; ++x)
        for (int y = 0; y < boardSize; ++y)
            batchCellText(x, y, fonts);
    for (int f = 0; f < boardFontCount; ++f) {
        const TextBatch& batch = boardBatches().texts[f];
        fonts[f]->drawTextEach(batch.corners.data(), batch.texts.data(), batch.corners.size());
    }
}

// A cell's digit centred in it, or its corner marks each in its ninth of
// the cell and its centre marks in a row across the middle.
void PlayScreen::batchCellText(int x, int y, const KtFont* const fonts[])
{
    const Cell& cell = game.puzzle.cell(x, y);
    const KtPoint size = boardCell();
    const int left = play::boardLeft + x * size.x;
    const int top = play::boardTop + y * size.y;
    const int digitFont = digitFontOf(cell);
    if (digitFont >= 0) {
        const KtFont* font = fonts[digitFont];
        const KtString digit("%d", cell.value);
        const KtPoint corner(left + size.x / 2 - font->textWidth(digit) / 2,
                             top + size.y / 2 - font->textHeight(digit) / 2);
        if (cell.value >= 1 && cell.value <= 9)
            boardBatches().texts[digitFont].add(corner, digitTexts[cell.value - 1]);
        else
            font->drawText(corner.x, corner.y, digit);
        return;
    }
    const int strongMark = highlightedDigit(game) - 1;
    for (int k = 0; k < 9; ++k) {
        const int markFont = cell.markConflicts[k] ? conflictMarks
                             : !cell.marks[k]      ? -1
                             : k == strongMark     ? strongMarks
                                                   : plainMarks;
        if (markFont < 0)
            continue;
        const KtFont* font = fonts[markFont];
        const KtString digit(digitTexts[k]);
        boardBatches().texts[markFont].add(
            KtPoint(left + (size.x * (k % 3)) / 3 + size.x / 6 - font->textWidth(digit) / 2,
                    top + (size.y * (k / 3)) / 3 + size.y / 6 - font->textHeight(digit) / 2),
            digitTexts[k]);
    }
    batchCentreMarks(cell, KtPoint(left, top), fonts);
}

// The centre marks in one row across the cell's middle, or in two rows
// when they are many, each in its font: clashing, the chosen digit's, or
// plain.
void PlayScreen::batchCentreMarks(const Cell& cell, KtPoint corner, const KtFont* const fonts[])
{
    int count = 0;
    for (bool mark : cell.centreMarks)
        count += mark ? 1 : 0;
    if (count == 0)
        return;
    const KtPoint size = boardCell();
    const int rows = count > centreMarksInRow ? 2 : 1;
    const int perRow = (count + rows - 1) / rows;
    const int advance = fonts[centreMarks]->textWidth(KtString("0"));
    const int height = fonts[centreMarks]->textHeight(KtString("0"));
    const int strongMark = highlightedDigit(game) - 1;
    int placed = 0;
    for (int k = 0; k < 9; ++k) {
        if (!cell.centreMarks[k])
            continue;
        const int row = placed / perRow;
        const int inRow = row + 1 < rows ? perRow : count - row * perRow;
        const int column = placed % perRow;
        const int markFont = cell.centreConflicts[k] ? conflictMarks : k == strongMark ? strongMarks : centreMarks;
        const KtFont* font = fonts[markFont];
        const KtString digit(digitTexts[k]);
        const int x = corner.x + size.x / 2 - (inRow * advance) / 2 + column * advance + advance / 2;
        const int y = corner.y + size.y / 2 - (rows * height) / 2 + row * height + height / 2;
        boardBatches().texts[markFont].add(
            KtPoint(x - font->textWidth(digit) / 2, y - font->textHeight(digit) / 2), digitTexts[k]);
        ++placed;
    }
}

// The zone borders, all of one picture at once: a line picture is one
// opaque colour, so where lines overlap the order does not show.
void PlayScreen::drawZoneBorders()
{
    const KtPoint size = boardCell();
    std::vector<KtPoint>& vertical = boardBatches().verticalLines;
    std::vector<KtPoint>& horizontal = boardBatches().horizontalLines;
    vertical.clear();
    horizontal.clear();
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int zone = game.puzzle.cell(x, y).zone;
            if (x < boardSize - 1 && game.puzzle.cell(x + 1, y).zone != zone)
                vertical.push_back(KtPoint(play::boardLeft - 1 + size.x * (x + 1), play::boardTop - 1 + size.y * y));
            if (y < boardSize - 1 && game.puzzle.cell(x, y + 1).zone != zone)
                horizontal.push_back(KtPoint(play::boardLeft - 1 + size.x * x, play::boardTop - 1 + size.y * (y + 1)));
        }
    }
    lineVertSprite.drawAtEach(vertical.data(), vertical.size());
    lineHorzSprite.drawAtEach(horizontal.data(), horizontal.size());
}

// The note-mode box, ticked in every mode but plain, with the mode's name
// beside it.
void PlayScreen::drawNoteMode()
{
    using namespace play;
    static const char* const modeNames[noteModeCount] = {"", "Corner", "Centre", "Colour"};
    if (game.noteMode != NoteMode::Plain) {
        kit.checkSprite.drawAt(noteBoxX, noteBoxY);
        const KtString name(modeNames[static_cast<int>(game.noteMode)]);
        smallFont.drawText(noteBoxX - noteModeGap - smallFont.textWidth(name),
                           noteBoxY + kit.checkSprite.height() / 2 - smallFont.textHeight(name) / 2, name);
    } else if (kit.checkSprite.rect().offset(noteBoxX, noteBoxY).contains(kit.mousePos)) {
        kit.checkHighlightSprite.drawAt(noteBoxX, noteBoxY);
    }
}

// The note-mode box, then the panel: the hovered and the chosen slot, the
// numbers (small in the modes of marks, on their colours in colour mode)
// and the tick of every completed digit. The
// hover follows the click rule, so the highlighted slot is the one a click
// at the pointer would choose.
void PlayScreen::drawNumberPanel()
{
    using namespace play;
    drawNoteMode();

    if (panelRect().contains(kit.mousePos)) {
        const int hovered = panelSlotAt(kit.mousePos.y);
        if (hovered != game.selectedNumber)
            sideHighlightSprite.drawAt(panelMarkAt(hovered));
    }
    sideSelectSprite.drawAt(panelMarkAt(game.selectedNumber));
    (game.noteMode == NoteMode::Colour ? sideColoursSprite
     : smallPanelNumbers(game)         ? sideNumbersSmallSprite
                                       : sideNumbersSprite)
        .drawAt(panelX, panelY);
    for (int d = 1; d <= 9; ++d) {
        if (digitComplete(game.puzzle, d))
            doneSprite.drawAt(panelX, panelY + panelSlot * d);
        else
            drawDigitsLeft(d);
    }
}

// How many of digit d are left, small in the top right corner of its slot
// (the tick's is the bottom right); with the small numbers the small 3
// sits there, so its count goes top left.
void PlayScreen::drawDigitsLeft(int d)
{
    using namespace play;
    const KtFont& font = d == game.selectedNumber ? countChosenFont : countFont;
    const KtString count("%d", digitsLeft(game.puzzle, d));
    const int room = layout::panelInset + layout::panelCountMargin;
    const bool left = smallPanelNumbers(game) && d == 3;
    const int x = left ? panelX + room : panelX + panelSlot - room - font.textWidth(count);
    font.drawText(x, panelY + panelSlot * d + room, count);
}

// The time played, stopped while a dialog is open and once the board is
// solved. A running clock shows its next second at the first frame after
// it, which only needs to redraw the clock.
void PlayScreen::drawClock()
{
    const float elapsed = playedSeconds();
    kit.mainFont.drawText(play::clockX, play::clockY, hoursMinutesSeconds(wholeSeconds(elapsed) % secondsPerDay));
    if (game.clock.running())
        requestAreaFrameAt(game.clock.startTime + static_cast<float>(wholeSeconds(elapsed) + 1), clockAreaOf(kit.mainFont));
}

// The hardest technique the puzzle needs, small under the clock and no
// wider than the clock's box (every technique's name fits whole).
void PlayScreen::drawGrade()
{
    const KtString line = KtString::fromText(gradeLine(game.grade).c_str());
    smallFont.drawText(play::gradeX, play::gradeY, fittedText(smallFont, line, play::gradeRight - play::gradeX));
    if (game.hasCode)
        smallFont.drawText(play::codeX, play::codeY, KtString("Code %s", formatPuzzleCode(game.code).c_str()));
}

// The kind and difficulty on the left (a puzzle of the player's own says
// so), the best time of both with its name ending on the right; a name too
// long for the room between them is cut. A puzzle brought in shows none.
void PlayScreen::drawCaption()
{
    using namespace play;
    const bool ownPuzzle = game.origin == PuzzleOrigin::Pasted || game.origin == PuzzleOrigin::Typed;
    const KtString caption(ownPuzzle ? "Your own puzzle: %s (%s)" : "%s (%s)", puzzleKindName(game.kind),
                           difficultyName(game.difficulty));
    kit.mainFont.drawText(captionX, captionY, caption);
    // A puzzle brought in files no best time: none is shown beside it.
    if (game.origin != PuzzleOrigin::Generated)
        return;

    const BestPlaces best = bestPlacesOf(profile, laterLevels, static_cast<int>(game.kind), game.difficulty);
    if (best.times[0] <= 0.0f)
        return;
    const KtString time = hoursMinutesSeconds(wholeSeconds(best.times[0]));
    const int room = bestTimeRight - kit.mainFont.textWidth(KtString(" - %s", time.c_str())) -
                     (captionX + kit.mainFont.textWidth(caption) + captionGap);
    const KtString name = fittedText(kit.mainFont, KtString::fromText(best.names[0]), room);
    const KtString text("%s - %s", name.c_str(), time.c_str());
    kit.mainFont.drawText(bestTimeRight - kit.mainFont.textWidth(text), captionY, text);
}

// Undo and Redo show greyed while there is nothing to undo or redo.
void PlayScreen::drawButtons()
{
    kit.drawButton(exitGameButton, exitGameRect);
    kit.drawButton(pauseButton, pauseRect);
    const std::pair<KtSprite*, const KtRect*> history[] = {{undoButton, &undoRect}, {redoButton, &redoRect}};
    const bool usable[] = {game.history.canUndo(), game.history.canRedo()};
    for (int i = 0; i < 2; ++i) {
        if (usable[i])
            kit.drawButton(history[i].first, *history[i].second);
        else
            history[i].first[3].drawAt(history[i].second->x, history[i].second->y);
    }
    kit.drawButton(resetButton, resetRect);
}
