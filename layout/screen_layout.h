// Where every part of the screens sits: the buttons, the rows and check
// boxes, the cards and the text places of the menu, the play screen and the
// dialogs, in window pixels of the 800 x 600 screen. The game places its
// pictures and reads its clicks here, the resource generators draw the
// pictures to fit these places, and their tests check them, so each place is
// written once.
#pragma once

#include "base/kt_types.h"

namespace layout {

constexpr int screenWidth = 800;
constexpr int screenHeight = 600;

// ------------------------------------------------------------ main menu

// The new game's column under its heading, three rows of two: Play and the
// day's puzzle; the code box and its Go; Type in (the entry board) and,
// while a game is kept, Continue, with the kept game's kind, level and time
// on a line below.
constexpr KtPoint playButton{171, 258};
constexpr KtPoint dailyButton{299, 258};
constexpr KtRect codeTextbox{171, 308, 150, 28};
constexpr KtPoint codeButton{331, 304};
constexpr KtPoint typeInButton{171, 352};
constexpr KtPoint continueMenuButton{299, 352};
constexpr KtPoint continueMenuText{171, 400};
constexpr int continueMenuTextRoom = 250; // to Continue's right edge
// The bottom row, from the left: Help, Settings, Statistics, Exit.
constexpr KtPoint helpButton{120, 552};
constexpr KtPoint settingsButton{264, 552};
constexpr KtPoint statisticsButton{408, 552};
constexpr KtPoint exitMenuButton{552, 552};

// The kind tabs, centred above the menu card: Classic, Random, Chaos from
// the left, each kindTabStep right of the one before.
constexpr KtPoint kindTabOrigin{252, 156};
constexpr int kindTabStep = 100;
KtPoint kindTabAt(int kind);

// The check box of each level, from the top; one for every row of the table
// of levels.
constexpr KtPoint difficultyRows[] = {{514, 250}, {514, 284}, {514, 318}, {514, 352}, {514, 386}};

// The menu card holding the new game, the levels and the best times; the
// line between the levels and the best times, and the best times' heading.
constexpr KtRect menuCard{150, 198, 500, 342};
constexpr int menuDividerY = 428;
constexpr int bestTimesHeadingY = 445;
// The best-time list: names from the left column, times from the right.
constexpr KtPoint bestNameText{188, 463};
constexpr KtPoint bestTimeText{518, 463};

// ------------------------------------------------------------ play screen

// The board grows from here by the size of the zone picture.
constexpr KtPoint boardOrigin{175, 46};

// The number panel: ten slots of 50 pixels, the eraser on top; the
// highlight and selection of a slot sit panelInset inside it.
constexpr KtPoint panelOrigin{724, 75};
constexpr int panelSlot = 50;
constexpr int panelSlots = 10;
constexpr int panelInset = 2;
// The count of a digit's cells left to fill sits this far inside the slot's
// highlight, in its top right corner (top left for the small 3 of note mode).
constexpr int panelCountMargin = 3;

constexpr KtPoint noteBox{739, 8}; // the note-mode check box
constexpr KtPoint clockText{32, 195};
// The caption line: the kind and level from the left, the best time ending
// at bestTimeRight.
constexpr KtPoint captionText{185, 10};
constexpr int bestTimeRight = 670;
// The grade line under the clock, no wider than the clock's box (it ends by
// gradeRight, the box's right edge), the hint's card in the left column
// below it and the room its sentence is written in.
constexpr KtPoint gradeText{20, 232};
// The menu's line of the days in a row the day's puzzle was solved, right
// of the kind tabs.
constexpr KtPoint dailyRunText{560, 166};
// The puzzle's code, in the grade's font, above the clock's label.
constexpr KtPoint codeText{20, 140};
constexpr int gradeRight = 156;
constexpr KtRect hintCard{10, 252, 158, 340};
constexpr KtRect hintText{20, 292, 138, 262};
// The line of a hinted game under the solved banner.
constexpr KtRect hintedLine{230, 383, 340, 34};
// The frame of the cell a hint is about keeps to this many pixels along each
// edge; the candidates that cell shows are laid out in the room inside.
constexpr int hintFrameRoom = 6;

constexpr KtPoint pauseButton{20, 265};
// Undo and Redo share a row, Redo on the right.
constexpr KtPoint undoButton{20, 332};
constexpr KtPoint redoButton{90, 332};
constexpr KtPoint resetButton{20, 400};
constexpr KtPoint exitGameButton{20, 495};

// The loading picture's card over the menu, and the line under its dots
// that tells how a long search goes.
constexpr KtRect loadingCard{240, 250, 320, 100};
constexpr int loadingProgressY = 329;

// ------------------------------------------------------------ entry board

// The entry board shares the play screen's board, number panel and caption
// line; its left column holds how to type (drawn in the background, from
// entryHelpText), the check's line (entryMessage, in lines no wider than its
// room, none below its bottom) and its four buttons.
constexpr KtRect entryHelpText{20, 62, 138, 70};
constexpr KtRect entryMessage{20, 150, 138, 104};
constexpr KtPoint entryCheckButton{20, 265};
constexpr KtPoint entryPlayButton{20, 332};
constexpr KtPoint entryClearButton{20, 400};
constexpr KtPoint entryBackButton{20, 495};

// ------------------------------------------------------------ dialogs

// The card every small dialog sits on, and the help's and the settings'
// larger ones (the settings card grows upwards for its three play rows).
constexpr KtRect dialogCard{140, 180, 520, 238};
constexpr KtRect helpCard{40, 24, 720, 560};
constexpr KtRect settingsCard{140, 24, 520, 394};

// The buttons along the foot of a small dialog: one in the middle, a pair
// (yes or continue on the left), or three (yes, no, main menu).
constexpr int dialogButtonTop = 364;
constexpr KtPoint singleButton{339, dialogButtonTop};
constexpr KtPoint pairButtons[2] = {{259, dialogButtonTop}, {419, dialogButtonTop}};
constexpr KtPoint threeButtons[3] = {{179, dialogButtonTop}, singleButton, {499, dialogButtonTop}};
constexpr KtPoint helpDoneButton{340, 523};
// The help's page buttons beside Done: Keys at the right of the first page,
// Rules at the left of the second.
constexpr KtPoint helpKeysButton{598, 523};
constexpr KtPoint helpRulesButton{80, 523};

// The name box of a new best time.
constexpr KtRect nameTextbox{185, 312, 433, 23};
// Where a failed save tells where and why, under the dialog's first line.
constexpr KtRect saveFailureText{156, 290, 488, 68};

// The settings' check boxes: full screen, window, sound on, sound off; above
// them the play rows: highlight digit and tidy marks, type to place and show
// the cell's houses, and the digit check's three choices (clashes, the
// solution, off) after its label.
constexpr KtPoint settingsRows[4] = {{198, 268}, {198, 309}, {379, 268}, {379, 309}};
constexpr KtPoint settingsPlayRows[4] = {{198, 116}, {379, 116}, {198, 156}, {379, 156}};
constexpr KtPoint settingsCheckLabel{198, 196};
constexpr KtPoint settingsCheckRows[3] = {{300, 196}, {420, 196}, {545, 196}};
// Under the heading "Clear", the best times' button and the statistics' one
// below it, level with the display rows.
constexpr KtPoint clearButton{505, 264};
constexpr KtPoint clearStatisticsButton{505, 305};

// ------------------------------------------------------------ finding a place

// The panel area a click chooses a number in.
constexpr KtRect panelRect{panelOrigin.x, panelOrigin.y, panelSlot, panelSlot * panelSlots};

// The slot a click at row y of the panel chooses: 0 (the eraser) for
// y = 75 ... 125, digit k for y = 76 + 50k ... 125 + 50k.
int panelSlotAt(int y);

// Where the highlight and selection pictures of slot k go.
KtPoint panelMarkAt(int k);

// The column (or row) of a board offset d, for cells of the given size: a
// pixel on an inner boundary belongs to the cell left of it (or above it).
int cellAt(int d, int size);

} // namespace layout
