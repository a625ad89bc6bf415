// The play screen: starting a game, the game clock, and drawing the board,
// the number panel, the clock, the caption, the best time and the buttons.
#include "app/display.h"
#include "app/frame_requests.h"
#include "app/sudoku.h"
#include "app/utilities.h"
#include "media/text_fitting.h"
#include "play/play_layout.h"
#include "puzzle/puzzle_generator.h"

namespace {

// The loading picture stays up at least this long.
constexpr float minimumLoadingSeconds = 1.0f;
// The game clock shows the hours of the day only.
constexpr int secondsPerDay = 24 * 3600;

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

} // namespace

void Sudoku::startNewGame()
{
    state = StateLoading;
    const float loadingBegan = getSeconds();
    redraw();

    PuzzleGenerator(puzzle, static_cast<PuzzleKind>(profile.kind), static_cast<Difficulty>(profile.difficulty))
        .generate();
    clearUndoSteps();
    puzzle.loadPuzzle();

    selectedCell.set(-1, -1);
    pauseStart = 0.0f;
    finishTime = 0.0f;
    noteMode = false;
    selectedNumber = 1;
    for (bool& played : doneSoundPlayed)
        played = false;
    startTime = getSeconds();

    waitSeconds(minimumLoadingSeconds - (getSeconds() - loadingBegan));
    // A second click on Play, or anything else pressed while the puzzle was
    // made, must not act on the new board.
    discardQueuedInput();
    state = StatePlaying;
}

void Sudoku::resumeClock()
{
    startTime += getSeconds() - pauseStart;
    pauseStart = 0.0f;
}

void Sudoku::drawBoard()
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();
    const bool clockRuns = pauseStart == 0.0f;

    gameBackground.draw();

    // The zone tiles first, each picture at all its cells at once; no digit
    // reaches beyond its own cell, so the board looks as if drawn cell by
    // cell, at a ninth of the texture changes.
    KtPoint zoneCells[9][boardSize * boardSize];
    std::size_t zoneCellCount[9] = {};
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int zone = puzzle.cell(x, y).zone;
            if (zone >= 1 && zone <= 9)
                zoneCells[zone - 1][zoneCellCount[zone - 1]++] = KtPoint(boardLeft + x * w, boardTop + y * h);
        }
    }
    for (int zone = 0; zone < 9; ++zone)
        zoneSprites[zone].drawAtEach(zoneCells[zone], zoneCellCount[zone]);

    // The digits and marks, each font's at once: no glyph reaches beyond
    // its own cell, so the order between cells does not show.
    static const char* const digitTexts[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const KtFont* const fonts[] = {&conflictFont, &originalFont, &puzzleFont, &conflictSmallFont, &puzzleSmallFont};
    constexpr int fontCount = sizeof fonts / sizeof fonts[0];
    constexpr std::size_t mostTexts = boardSize * boardSize * 9;
    struct Texts {
        KtPoint corners[mostTexts];
        const char* texts[mostTexts];
        std::size_t count = 0;
        void add(KtPoint corner, const char* text)
        {
            corners[count] = corner;
            texts[count] = text;
            ++count;
        }
    };
    Texts textsOf[fontCount];
    enum { conflictDigits, givenDigits, placedDigits, conflictMarks, plainMarks };

    int placements[9] = {};
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const Cell& cell = puzzle.cell(x, y);
            if (cell.value > 0 && cell.value <= 9 && !cell.conflict)
                ++placements[cell.value - 1];
            const int left = boardLeft + x * w;
            const int top = boardTop + y * h;
            if (!clockRuns)
                continue;

            const int digitFont = cell.conflict ? conflictDigits
                                  : cell.given  ? givenDigits
                                  : cell.value  ? placedDigits
                                                : -1;
            if (digitFont >= 0) {
                const KtFont* font = fonts[digitFont];
                KtString digit("%d", cell.value);
                const KtPoint corner(left + w / 2 - font->textWidth(digit) / 2,
                                     top + h / 2 - font->textHeight(digit) / 2);
                if (cell.value >= 1 && cell.value <= 9) {
                    textsOf[digitFont].add(corner, digitTexts[cell.value - 1]);
                } else {
                    font->drawText(corner.x, corner.y, digit);
                }
                continue;
            }
            for (int k = 0; k < 9; ++k) {
                const int markFont = cell.markConflicts[k] ? conflictMarks : cell.marks[k] ? plainMarks : -1;
                if (markFont < 0)
                    continue;
                const KtFont* font = fonts[markFont];
                const KtString digit(digitTexts[k]);
                textsOf[markFont].add(KtPoint(left + (w * (k % 3)) / 3 + w / 6 - font->textWidth(digit) / 2,
                                              top + (h * (k / 3)) / 3 + h / 6 - font->textHeight(digit) / 2),
                                      digitTexts[k]);
            }
        }
    }
    for (int f = 0; f < fontCount; ++f)
        fonts[f]->drawTextEach(textsOf[f].corners, textsOf[f].texts, textsOf[f].count);

    // The zone borders, all of one picture at once: a line picture is one
    // opaque colour, so where lines overlap the order does not show.
    KtPoint verticalLines[boardSize * boardSize], horizontalLines[boardSize * boardSize];
    std::size_t verticalCount = 0, horizontalCount = 0;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int zone = puzzle.cell(x, y).zone;
            if (x < boardSize - 1 && puzzle.cell(x + 1, y).zone != zone)
                verticalLines[verticalCount++] = KtPoint(boardLeft - 1 + w * (x + 1), boardTop - 1 + h * y);
            if (y < boardSize - 1 && puzzle.cell(x, y + 1).zone != zone)
                horizontalLines[horizontalCount++] = KtPoint(boardLeft - 1 + w * x, boardTop - 1 + h * (y + 1));
        }
    }
    lineVertSprite.drawAtEach(verticalLines, verticalCount);
    lineHorzSprite.drawAtEach(horizontalLines, horizontalCount);

    if (selectedCell.x >= 0 && selectedCell.y >= 0)
        selectSprite.drawAt(boardLeft + 1 + w * selectedCell.x, boardTop + 1 + h * selectedCell.y);

    if (noteMode)
        checkSprite.drawAt(noteBoxX, noteBoxY);
    else if (checkSprite.rect().offset(noteBoxX, noteBoxY).contains(mousePos))
        checkHighlightSprite.drawAt(noteBoxX, noteBoxY);

    // The hover follows the click rule, so the highlighted slot is the one a
    // click at the pointer would choose.
    if (panelRect().contains(mousePos)) {
        const int hovered = panelSlotAt(mousePos.y);
        if (hovered != selectedNumber)
            sideHighlightSprite.drawAt(panelMarkAt(hovered));
    }
    sideSelectSprite.drawAt(panelMarkAt(selectedNumber));
    (noteMode ? sideNumbersSmallSprite : sideNumbersSprite).drawAt(panelX, panelY);
    for (int d = 1; d <= 9; ++d) {
        if (placements[d - 1] != 9) {
            doneSoundPlayed[d - 1] = false;
            continue;
        }
        if (!doneSoundPlayed[d - 1]) {
            doneSound.play();
            doneSoundPlayed[d - 1] = true;
        }
        doneSprite.drawAt(panelX, panelY + panelSlot * d);
    }

    gameOverlay.draw();

    const float now = getSeconds();
    const float elapsed = now - startTime - (pauseStart != 0.0f ? now - pauseStart : 0.0f) -
                          (finishTime != 0.0f ? now - finishTime : 0.0f);
    mainFont.drawText(play::clockX, play::clockY, hoursMinutesSeconds(wholeSeconds(elapsed) % secondsPerDay));
    // A running clock shows its next second at the first frame after it,
    // which only needs to redraw the clock.
    if (pauseStart == 0.0f && finishTime == 0.0f)
        requestAreaFrameAt(startTime + static_cast<float>(wholeSeconds(elapsed) + 1), clockAreaOf(mainFont));

    drawCaption();

    drawButton(exitGameButton, exitGameRect);
    drawButton(pauseButton, pauseRect);
    if (undoSteps)
        drawButton(undoButton, undoRect);
    else
        undoButton[3].drawAt(undoRect.x, undoRect.y);
    drawButton(resetButton, resetRect);
}

// The kind and difficulty on the left, the best time with its name ending
// on the right; a name too long for the room between them is cut.
void Sudoku::drawCaption()
{
    using namespace play;
    const PuzzleKind kind = static_cast<PuzzleKind>(profile.kind);
    const Difficulty difficulty = static_cast<Difficulty>(profile.difficulty);
    const KtString caption("%s (%s)", puzzleKindName(kind), difficultyName(difficulty));
    mainFont.drawText(captionX, captionY, caption);

    const int best = PlayerProfile::bestTimeIndex(profile.kind, profile.difficulty, 0);
    if (profile.bestTimes[best] <= 0.0f)
        return;
    const KtString time = hoursMinutesSeconds(wholeSeconds(profile.bestTimes[best]));
    const int room = bestTimeRight - mainFont.textWidth(KtString(" - %s", time.c_str())) -
                     (captionX + mainFont.textWidth(caption) + captionGap);
    const KtString name = fittedText(mainFont, KtString::fromText(profile.bestNames[best]), room);
    const KtString text("%s - %s", name.c_str(), time.c_str());
    mainFont.drawText(bestTimeRight - mainFont.textWidth(text), captionY, text);
}
