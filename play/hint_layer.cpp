// Drawing and closing the hint layer, and the play screen's way of showing
// one.
#include "play/hint_layer.h"

#include "app/sudoku.h"
#include "display/display.h"
#include "play/play_layout.h"
#include "play/play_rules.h"
#include "play/text_wrap.h"
#include "puzzle/house_map.h"

namespace {

std::vector<std::string> sentenceLines(const KtFont& font, const std::string& sentence)
{
    return wrapText(sentence, play::hintTextWidth,
                    [&font](const std::string& line) { return font.textWidth(KtString::fromText(line.c_str())); });
}

const char* const digitTexts[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace

HintLayer::HintLayer(const Sudoku& owner, Hint shown)
    : hint(std::move(shown)), lines(sentenceLines(owner.hintFont, hint.sentence)), game(owner),
      loopLevel(loopDepth() + 1)
{
}

void HintLayer::onDraw()
{
    drawHouses();
    drawCells(game.hintReasonSprite, hint.reasonCells() & ~hint.changed);
    drawCandidates();
    drawCells(game.hintChangeSprite, hint.changed);
    drawSentence();
}

void HintLayer::onKeyDown(int)
{
    close();
}

void HintLayer::onMouseDown(int, int, int) {}

void HintLayer::onMouseUp(int, int, int)
{
    close();
}

void HintLayer::onMouseMove(int x, int y)
{
    forwardMouseMove(x, y);
}

// Only the loop the layer was built for is ended: when the window's close
// has ended it already, no other loop may go in its place.
void HintLayer::close()
{
    if (loopDepth() == loopLevel)
        endLoop();
}

// The cells of the step's houses, but those marked more strongly.
void HintLayer::drawHouses() const
{
    const HouseMap houses(game.puzzle.zones);
    CellSet cells;
    for (uint8_t house : hint.houses)
        cells = cells | houses.cells[house];
    drawCells(game.hintHouseSprite, cells & ~hint.reasonCells() & ~hint.changed);
}

void HintLayer::drawCells(const KtSprite& sprite, const CellSet& cells) const
{
    const int w = game.zoneSprites[0].width();
    const int h = game.zoneSprites[0].height();
    for (int cell : cells)
        sprite.drawAt(play::boardLeft + w * (cell / boardSize), play::boardTop + h * (cell % boardSize));
}

// The candidates of the proof ringed, the removed ones crossed out, each in
// its ninth of the cell as the marks are.
void HintLayer::drawCandidates() const
{
    const int w = game.zoneSprites[0].width();
    const int h = game.zoneSprites[0].height();
    const KtFont& font = game.puzzleSmallFont;
    auto draw = [&](const CellDigit& candidate, const KtSprite& sprite, bool spriteOver) {
        const int k = candidate.digit - 1;
        const int left = play::boardLeft + w * (candidate.cell / boardSize) + w * (k % 3) / 3;
        const int top = play::boardTop + h * (candidate.cell % boardSize) + h * (k / 3) / 3;
        const KtString digit = KtString::fromText(digitTexts[k]);
        if (!spriteOver)
            sprite.drawAt(left, top);
        font.drawText(left + w / 6 - font.textWidth(digit) / 2, top + h / 6 - font.textHeight(digit) / 2, digit);
        if (spriteOver)
            sprite.drawAt(left, top);
    };
    for (const CellDigit& reason : hint.reasons)
        if (game.puzzle.cells[reason.cell].value == 0)
            draw(reason, game.hintCandidateSprite, false);
    for (const CellDigit& removal : hint.removals)
        draw(removal, game.hintRemovedSprite, true);
}

void HintLayer::drawSentence() const
{
    game.hintPanelSprite.draw();
    const int lineHeight = game.hintFont.textHeight(KtString("0")) + play::hintLineGap;
    int y = play::hintTextY;
    for (const std::string& line : lines) {
        if (y + lineHeight > play::hintTextBottom)
            break;
        game.hintFont.drawText(play::hintTextX, y, KtString::fromText(line.c_str()));
        y += lineHeight;
    }
}

// The hint over the board until a key or a click closes it; the clock runs
// on. A board with nothing to hint shows nothing.
void Sudoku::showHint()
{
    Hint hint = takeHint(*this, kind);
    if (hint.kind == HintKind::None)
        return;
    keepGame(); // from now on the game counts as hinted, also when continued
    {
        HintLayer layer(*this, std::move(hint));
        runLoop();
    }
    // The release that closed the hint went to the layer.
    mouseHeld = false;
}
