// The fixed places of the play screen that drawing and input share, by the
// names the play screen uses: the board's corner, the clock, the grade, the
// hint's sentence, the caption and best time, the note-mode box and the
// number panel with its slots. The places themselves are in the screen
// layout's table.
#pragma once

#include "base/kt_types.h"
#include "layout/screen_layout.h"

namespace play {

constexpr int boardLeft = layout::boardOrigin.x;
constexpr int boardTop = layout::boardOrigin.y;

constexpr int clockX = layout::clockText.x;
constexpr int clockY = layout::clockText.y;

// The caption line: a best time's name never comes nearer the caption than
// captionGap.
constexpr int captionX = layout::captionText.x;
constexpr int captionY = layout::captionText.y;
constexpr int bestTimeRight = layout::bestTimeRight;
constexpr int captionGap = 16;

constexpr int gradeX = layout::gradeText.x;
constexpr int gradeY = layout::gradeText.y;
constexpr int codeX = layout::codeText.x;
constexpr int codeY = layout::codeText.y;
constexpr int gradeRight = layout::gradeRight;

// The hint's sentence: lines of at most hintTextWidth from (hintTextX,
// hintTextY), each hintLineGap below the last one's font height, none below
// hintTextBottom.
constexpr int hintTextX = layout::hintText.x;
constexpr int hintTextY = layout::hintText.y;
constexpr int hintTextWidth = layout::hintText.w;
constexpr int hintTextBottom = layout::hintText.bottom();
constexpr int hintLineGap = 3;

// In the cell a hint frames, the candidates' ninths are those of the room
// inside the frame (with marks of that size), so that no ring or cross goes
// under it.
constexpr int hintFrameRoom = layout::hintFrameRoom;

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

constexpr int noteBoxX = layout::noteBox.x;
constexpr int noteBoxY = layout::noteBox.y;
constexpr int noteModeGap = 6; // between the note mode's name and its box

constexpr int panelX = layout::panelOrigin.x;
constexpr int panelY = layout::panelOrigin.y;
constexpr int panelSlot = layout::panelSlot;
constexpr int panelSlots = layout::panelSlots;

inline KtRect panelRect() { return layout::panelRect; }
using layout::cellAt;
using layout::panelMarkAt;
using layout::panelSlotAt;

} // namespace play
