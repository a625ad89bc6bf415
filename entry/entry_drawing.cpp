// Drawing the entry board, back to front: the background, the zone tiles,
// the givens (the clashing two in the clash font), the zone borders, the
// selection, the number panel, the board's frame, the caption and the
// check's line, the four buttons and the focus ring.
#include "entry/entry_screen.h"

#include "layout/screen_layout.h"
#include "play/text_wrap.h"

#include <string>
#include <vector>

void EntryScreen::draw() const
{
    background.draw();
    drawZones();
    drawGivens();
    if (board.selectedCell.x >= 0 && board.selectedCell.y >= 0)
        play.selectSprite.drawAt(layout::boardOrigin.x + 1 + boardCell().x * board.selectedCell.x,
                                 layout::boardOrigin.y + 1 + boardCell().y * board.selectedCell.y);
    drawPanel();
    play.gameOverlay.draw();
    drawTexts();
    drawButtons();
    focus.draw();
}

// The tiles of each zone, then the borders between zones.
void EntryScreen::drawZones() const
{
    const KtPoint size = boardCell();
    std::vector<KtPoint> corners[boardSize];
    std::vector<KtPoint> vertical, horizontal;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int zone = board.zones[cellIndex(x, y)];
            const KtPoint corner(layout::boardOrigin.x + x * size.x, layout::boardOrigin.y + y * size.y);
            if (zone >= 1 && zone <= boardSize)
                corners[zone - 1].push_back(corner);
            if (x < boardSize - 1 && board.zones[cellIndex(x + 1, y)] != zone)
                vertical.push_back(KtPoint(corner.x - 1 + size.x, corner.y - 1));
            if (y < boardSize - 1 && board.zones[cellIndex(x, y + 1)] != zone)
                horizontal.push_back(KtPoint(corner.x - 1, corner.y - 1 + size.y));
        }
    }
    for (int zone = 0; zone < boardSize; ++zone)
        play.zoneSprites[zone].drawAtEach(corners[zone].data(), corners[zone].size());
    play.lineVertSprite.drawAtEach(vertical.data(), vertical.size());
    play.lineHorzSprite.drawAtEach(horizontal.data(), horizontal.size());
}

// Each given centred in its cell, in the givens' font; the two a refused
// check found clashing in the clash font.
void EntryScreen::drawGivens() const
{
    const KtPoint size = boardCell();
    for (int i = 0; i < cellCount; ++i) {
        const int digit = board.givens[i];
        if (digit < 1 || digit > boardSize)
            continue;
        const KtFont& font = entryClashAt(board, i) ? play.conflictFont : play.originalFont;
        const KtString text("%d", digit);
        const int left = layout::boardOrigin.x + (i / boardSize) * size.x;
        const int top = layout::boardOrigin.y + (i % boardSize) * size.y;
        font.drawText(left + size.x / 2 - font.textWidth(text) / 2, top + size.y / 2 - font.textHeight(text) / 2,
                      text);
    }
}

// The hovered and the chosen slot, then the numbers.
void EntryScreen::drawPanel() const
{
    if (layout::panelRect.contains(kit.mousePos)) {
        const int hovered = layout::panelSlotAt(kit.mousePos.y);
        if (hovered != board.selectedNumber)
            play.sideHighlightSprite.drawAt(layout::panelMarkAt(hovered));
    }
    play.sideSelectSprite.drawAt(layout::panelMarkAt(board.selectedNumber));
    play.sideNumbersSprite.drawAt(layout::panelOrigin.x, layout::panelOrigin.y);
}

// The caption names the kind typed in; the check's line is broken to the
// room of the left column.
void EntryScreen::drawTexts() const
{
    kit.mainFont.drawText(layout::captionText.x, layout::captionText.y,
                          KtString("Type in a puzzle: %s", puzzleKindName(board.kind)));
    const KtFont& font = play.hintFont;
    const KtRect room = layout::entryMessage;
    const int lineHeight = font.textHeight(KtString("0")) + 2;
    int y = room.y;
    const auto width = [&font](const std::string& line) { return font.textWidth(KtString::fromText(line.c_str())); };
    for (const std::string& line : wrapText(entryMessage(board), room.w, width)) {
        if (y + lineHeight > room.bottom())
            break;
        font.drawText(room.x, y, KtString::fromText(line.c_str()));
        y += lineHeight;
    }
}

// Play shows greyed until a check accepts the board as it stands.
void EntryScreen::drawButtons() const
{
    kit.drawButton(checkButton, checkRect);
    if (entryPlayable(board))
        kit.drawButton(playButton, playRect);
    else
        playButton[3].drawAt(playRect.x, playRect.y);
    kit.drawButton(clearButton, clearRect);
    kit.drawButton(backButton, backRect);
}
