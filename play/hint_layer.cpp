// Drawing the hint layer and going through its stages, and the play
// screen's way of showing one.
#include "play/hint_layer.h"

#include "play/play_screen.h"
#include "display/display.h"
#include "play/play_layout.h"
#include "play/play_rules.h"
#include "play/text_wrap.h"
#include "puzzle/house_map.h"

namespace {

std::vector<std::vector<std::string>> stagePages(const KtFont& font, const Hint& hint)
{
    std::vector<std::vector<std::string>> pages;
    const auto width = [&font](const std::string& line) { return font.textWidth(KtString::fromText(line.c_str())); };
    for (size_t k = 0; k < hint.stages.size(); ++k) {
        std::string text = hint.stages[k].sentence;
        if (hint.stages.size() > 1)
            text = "Step " + std::to_string(k + 1) + " of " + std::to_string(hint.stages.size()) + ": " + text;
        pages.push_back(wrapText(text, play::hintTextWidth, width));
    }
    return pages;
}

const char* const digitTexts[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace

HintLayer::HintLayer(const PlayScreen& owner, Hint shownHint)
    : hint(std::move(shownHint)), screen(owner), pages(stagePages(owner.hintFont, hint)), loopLevel(loopDepth() + 1)
{
}

void HintLayer::onDraw()
{
    if (hint.stages.empty())
        return;
    drawHouses();
    drawCells(screen.hintReasonSprite, stage().reasonCells() & ~hint.changed);
    // The frame goes under the candidates, which keep clear of it.
    drawCells(screen.hintChangeSprite, hint.changed);
    drawCandidates();
    drawSentence();
}

void HintLayer::onKeyDown(int code)
{
    const bool steps = hint.stages.size() > 1;
    if (steps && (code == KeyLeft || code == KeyPadLeft || code == KeyBackspace))
        back();
    else if (steps
             && (code == KeyH || code == KeyRight || code == KeyPadRight || code == KeyEnter || code == KeySpace
                 || code == KeyPadEnter))
        forward();
    else
        close();
}

void HintLayer::onMouseDown(int, int, int) {}

void HintLayer::onMouseUp(int, int, int)
{
    forward();
}

void HintLayer::onMouseMove(int x, int y)
{
    forwardMouseMove(x, y);
}

void HintLayer::forward()
{
    if (shown + 1 < hint.stages.size())
        ++shown;
    else
        close();
}

void HintLayer::back()
{
    if (shown > 0)
        --shown;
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
    const HouseMap houses(screen.game.puzzle.zones);
    CellSet cells;
    for (uint8_t house : stage().houses)
        cells = cells | houses.cells[house];
    drawCells(screen.hintHouseSprite, cells & ~stage().reasonCells() & ~hint.changed);
}

void HintLayer::drawCells(const KtSprite& sprite, const CellSet& cells) const
{
    const int w = screen.zoneSprites[0].width();
    const int h = screen.zoneSprites[0].height();
    for (int cell : cells)
        sprite.drawAt(play::boardLeft + w * (cell / boardSize), play::boardTop + h * (cell % boardSize));
}

// The candidates of the proof ringed, the removed ones crossed out, each in
// its ninth of the cell as the marks are; in the framed cell the ninths
// are those of the room inside the frame.
void HintLayer::drawCandidates() const
{
    const int w = screen.zoneSprites[0].width();
    const int h = screen.zoneSprites[0].height();
    const KtFont& font = screen.puzzleSmallFont;
    auto draw = [&](const CellDigit& candidate, const KtSprite& plain, const KtSprite& framedSprite, bool spriteOver) {
        const bool framed = hint.changed.has(candidate.cell);
        const KtSprite& sprite = framed ? framedSprite : plain;
        const KtPoint centre = play::hintCandidateCentre(candidate.cell, candidate.digit, w, h, framed);
        const int left = centre.x - sprite.width() / 2, top = centre.y - sprite.height() / 2;
        const KtString digit = KtString::fromText(digitTexts[candidate.digit - 1]);
        if (!spriteOver)
            sprite.drawAt(left, top);
        font.drawText(centre.x - font.textWidth(digit) / 2, centre.y - font.textHeight(digit) / 2, digit);
        if (spriteOver)
            sprite.drawAt(left, top);
    };
    for (const CellDigit& reason : stage().reasons)
        if (screen.game.puzzle.cells[reason.cell].value == 0)
            draw(reason, screen.hintCandidateSprite, screen.hintFramedCandidateSprite, false);
    for (const CellDigit& removal : stage().removals)
        draw(removal, screen.hintRemovedSprite, screen.hintFramedRemovedSprite, true);
}

void HintLayer::drawSentence() const
{
    (hint.stages.size() > 1 ? screen.hintStepsPanelSprite : screen.hintPanelSprite).draw();
    const int lineHeight = screen.hintFont.textHeight(KtString("0")) + play::hintLineGap;
    int y = play::hintTextY;
    for (const std::string& line : lines()) {
        if (y + lineHeight > play::hintTextBottom)
            break;
        screen.hintFont.drawText(play::hintTextX, y, KtString::fromText(line.c_str()));
        y += lineHeight;
    }
}

// The hint over the board until a key or a click closes it; the clock runs
// on. A board with nothing to hint shows nothing.
void PlayScreen::showHint()
{
    Hint hint = takeHint(game, game.kind);
    if (hint.kind == HintKind::None)
        return;
    keepGame(); // from now on the game counts as hinted, also when continued
    {
        HintLayer layer(*this, std::move(hint));
        runLoop();
    }
    // The release that closed the hint went to the layer.
    kit.mouseHeld = false;
}
