// The statistics on a card over the menu: the figures of the kind and level
// chosen there, or of all games, switched on the card: the games started
// and solved, solved without help, the best, median and mean time, the run
// of days with a game solved and that with the puzzle of the day, beside a chart of the latest solved games' times (a bar a
// game, oldest first, the median as a line); for a player who has solved
// none yet, what will appear there.
#pragma once

#include "base/kt_events.h"
#include "base/kt_types.h"
#include "media/kt_font.h"
#include "stats/game_statistics.h"
#include "widgets/key_focus.h"
#include "widgets/kt_button.h"

#include <vector>

// Where the chart's bars stand on the card: one for each of the latest
// solved games, in order, as high as its time against the slowest; and the
// median's height.
struct TimeChart {
    std::vector<KtRect> bars;
    std::vector<bool> unaided;
    int32_t medianY = 0;
};
TimeChart timeChartOf(const std::vector<SolvedGame>& games, KtRect area);

// The card's layer, on top while it runs. Its left button switches between
// the kind and level and all games, as the key A does; Done, Enter or
// Escape closes it. Tab, Shift+Tab and Left/Right move a focus over the two
// buttons, Space and Enter press the focused one.
class StatisticsCard : public KtEvents {
public:
    StatisticsCard(const KtFont& font, const GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty,
                   int32_t today);

    // Runs the card's loop until it is closed (or the window's close ends
    // it).
    void run();

    void onDraw() override;
    void onCommand(int id) override;
    void onKeyDown(int code) override;

    bool showingAll = false; // all games rather than the kind and level
    KtButton allButton;      // "All games", shown for the kind and level
    KtButton levelButton;    // "This level", shown for all games
    KtButton done;
    KeyFocus focus;

private:
    KtButton& switchButton();
    void press(KtButton& button);

    const KtFont& font;
    const GameStatistics& statistics;
    PuzzleKind kind;
    Difficulty difficulty;
    int32_t today;
    KtSprite background;
    bool closed = false;
};

// Runs the card for the kind and level chosen, the record as it stands
// today.
void showStatistics(const KtFont& font, const GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty,
                    int32_t today);
