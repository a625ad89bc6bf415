// The fixed places of the play screen that drawing and input share: the
// board's corner, the clock, the grade, the hint's sentence, the caption and
// best time, the note-mode box and the number panel with its slots.
#pragma once

#include "base/kt_types.h"

namespace play {

// The board grows from here by the size of the first zone picture.
constexpr int boardLeft = 175;
constexpr int boardTop = 46;

// The clock's text starts here.
constexpr int clockX = 32;
constexpr int clockY = 195;

// The caption line: the kind and difficulty from the left, the best time of
// the combination with its name ending at bestTimeRight; a name never comes
// nearer the caption than captionGap.
constexpr int captionX = 185;
constexpr int captionY = 10;
constexpr int bestTimeRight = 670;
constexpr int captionGap = 16;

// The grade line ("Needs: X-Wing") under the clock.
constexpr int gradeX = 20;
constexpr int gradeY = 232;

// The hint's sentence, written on its card in the left column below the
// grade: lines of at most hintTextWidth from (hintTextX, hintTextY), each
// hintLineGap below the last one's font height, none below hintTextBottom.
constexpr int hintTextX = 20;
constexpr int hintTextY = 292;
constexpr int hintTextWidth = 138;
constexpr int hintTextBottom = 554;
constexpr int hintLineGap = 3;

// The frame of the cell a hint is about keeps to the outer hintFrameRoom
// pixels of each edge; in that cell the candidates' ninths are those of the
// room inside it, so that no ring or cross goes under the frame.
constexpr int hintFrameRoom = 10;

// The centre of a candidate's ninth in a board cell of w x h pixels, in the
// framed cell's inner room when `framed`.
inline KtPoint hintCandidateCentre(int cell, int digit, int w, int h, bool framed)
{
    const int room = framed ? hintFrameRoom : 0;
    const int k = digit - 1;
    const int x = boardLeft + w * (cell / 9) + room + (w - 2 * room) * (2 * (k % 3) + 1) / 6;
    const int y = boardTop + h * (cell % 9) + room + (h - 2 * room) * (2 * (k / 3) + 1) / 6;
    return KtPoint(x, y);
}

// The note-mode box: the check picture placed here.
constexpr int noteBoxX = 739;
constexpr int noteBoxY = 8;

// The number panel: ten slots of 50 pixels, the eraser on top.
constexpr int panelX = 724;
constexpr int panelY = 75;
constexpr int panelSlot = 50;
constexpr int panelSlots = 10;

// The panel area a click chooses a number in.
inline KtRect panelRect() { return KtRect(panelX, panelY, panelSlot, panelSlot * panelSlots); }

// The slot a click at row y of the panel chooses: 0 (the eraser) for
// y = 75 ... 125, digit k for y = 76 + 50k ... 125 + 50k.
inline int panelSlotAt(int y) { return (y - 76) / panelSlot; }

// Where the highlight and selection pictures of slot k go.
inline KtPoint panelMarkAt(int k) { return KtPoint(panelX + 2, panelY + 2 + panelSlot * k); }

// The column (or row) of a board offset d, for cells of the given size: a
// pixel on an inner boundary belongs to the cell left of it (or above it).
inline int cellAt(int d, int size)
{
    if (d > 0 && d % size == 0)
        d -= size;
    return d / size;
}

} // namespace play
