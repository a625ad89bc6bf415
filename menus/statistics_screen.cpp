// The statistics card: the figures of the kind and level or of all games
// as lines of text on the left, the chart of the latest times on the right,
// or the empty state's lines; its switch, Done and keys.
#include "menus/statistics_screen.h"

#include "base/utilities.h"
#include "base/kt_string.h"
#include "display/display.h"
#include "layout/screen_layout.h"
#include "widgets/dialog_buttons.h"

#include <algorithm>

namespace {

constexpr int32_t titleY = 190;
constexpr int32_t linesTop = 218;
constexpr int32_t lineStep = 20;
constexpr int32_t labelX = 160;
constexpr int32_t valueX = 290;
constexpr int32_t cardCentreX = 400;
// The bars stand on the bottom edge, y 222 + 124 = 346, and the axis is drawn from there
// downwards.
constexpr KtRect chartArea{410, 222, 230, 124};

const KtColour barColour(0xFFD9A566);       // a game solved without a hint
const KtColour hintedBarColour(0xFF8C6A45); // a hinted one
const KtColour medianColour(0xFFF4EBD0);
const KtColour axisColour(0xFF6E5138);

// The division keeps the fraction, so 1500 ms goes to wholeSeconds as 1.5.
KtString timeText(uint32_t milliseconds)
{
    return hoursMinutesSeconds(wholeSeconds(static_cast<float>(milliseconds / 1000.0)));
}

// The figures, and the run of days with the puzzle of the day solved.
void drawFigures(const KtFont& font, const LevelFigures& figures, const LevelFigures& daily)
{
    // A best of 0 means no time to show and becomes a dash. The median and mean need no such case,
    // as onDraw calls this only when figures.solved is above 0. The last row alone reads from
    // daily.
    const KtString lines[][2] = {
        {KtString("Solved"), KtString("%u of %u", figures.solved, figures.started)},
        {KtString("Without help"), KtString("%u", figures.solvedUnaided)},
        {KtString("Best"), figures.best ? timeText(figures.best) : KtString("-")},
        {KtString("Median"), timeText(figures.median)},
        {KtString("Mean"), timeText(figures.mean)},
        {KtString("Days run"), KtString("%u (best %u)", figures.currentRun, figures.longestRun)},
        {KtString("Daily run"), KtString("%u (best %u)", daily.currentRun, daily.longestRun)},
    };
    int32_t y = linesTop;
    for (const auto& line : lines) {
        font.drawText(labelX, y, line[0]);
        font.drawText(valueX, y, line[1]);
        y += lineStep;
    }
}

// The bars and their unaided flags are parallel lists, so index i is the same game in both. The
// axis begins just under the lowest pixel of the bars and is never covered by them.
void drawChart(const std::vector<SolvedGame>& games)
{
    const TimeChart chart = timeChartOf(games, chartArea);
    fillRect(axisColour, KtRect(chartArea.x, chartArea.y + chartArea.h, chartArea.w, 2));
    for (std::size_t i = 0; i < chart.bars.size(); ++i)
        fillRect(chart.unaided[i] ? barColour : hintedBarColour, chart.bars[i]);
    // Drawn last, so that the line stays visible across the bars.
    fillRect(medianColour, KtRect(chartArea.x, chart.medianY - 1, chartArea.w, 2));
}

void drawEmptyState(const KtFont& font, const LevelFigures& figures, bool allGames)
{
    // With no game started the last line is an empty string, which leaves the others where they
    // are.
    const KtString lines[] = {
        KtString(allGames ? "No game solved yet." : "No game of this kind and level solved yet."),
        KtString("Solve one, and your times, their chart"),
        KtString("and your run of days will appear here."),
        figures.started ? KtString("Games started: %u", figures.started) : KtString(),
    };
    int32_t y = linesTop + lineStep / 2;
    for (const KtString& line : lines) {
        font.drawText(cardCentreX - font.textWidth(line) / 2, y, line);
        y += lineStep;
    }
}

} // namespace

// Works out the geometry alone and draws nothing. Bars run from the left edge in the order of
// games, and the heights of bars and median share one scale.
TimeChart timeChartOf(const std::vector<SolvedGame>& games, KtRect area)
{
    TimeChart chart;
    // Set before the early return, so an empty list still gives a median line, lying on the bottom
    // edge.
    chart.medianY = area.y + area.h;
    if (games.empty())
        return chart;
    // Starting at 1 keeps the division in heightOf from dividing by zero when every time is 0.
    uint32_t slowest = 1;
    for (const SolvedGame& game : games)
        slowest = std::max(slowest, game.milliseconds);
    const int32_t count = static_cast<int32_t>(games.size());
    // Few games do not stretch over the whole area. In a width of 230, 2 games get a step of 24
    // rather than 115, and 10 games get 23.
    const int32_t step = std::min<int32_t>(area.w / count, 24);
    // The gap of 2 pixels is given up once the step is 3 or less: a step of 23 gives bars 21 wide,
    // a step of 3 gives bars 3 wide that touch.
    const int32_t width = std::max<int32_t>(step - (step > 3 ? 2 : 0), 1);
    const auto heightOf = [&](uint32_t milliseconds) {
        // Computed as a double, since whole-number division would give 0 for all but the slowest
        // game. With a slowest time of 60000 and a height of 124, 30000 gives 62; a tiny time
        // still gets 1 pixel.
        return std::max<int32_t>(static_cast<int32_t>(static_cast<double>(milliseconds) / slowest * area.h), 1);
    };
    for (int32_t i = 0; i < count; ++i) {
        const int32_t height = heightOf(games[i].milliseconds);
        // KtRect takes the top edge, so the height is taken off the bottom: 346 - 62 = 284.
        chart.bars.push_back(KtRect(area.x + i * step, area.y + area.h - height, width, height));
        chart.unaided.push_back(games[i].unaided);
    }
    chart.medianY = area.y + area.h - heightOf(medianMilliseconds(games));
    return chart;
}

// Both switch buttons are built on the same place, pairButtons[0], and switchButton picks the one
// in use. The font and the record are kept as references and must outlive the card; the day stays
// the one passed in, however long the card is open.
StatisticsCard::StatisticsCard(const KtFont& textFont, const GameStatistics& record, PuzzleKind chosenKind,
                               Difficulty chosenLevel, int32_t day)
    : allButton(dialogButton(layout::pairButtons[0], "statistics_all")),
      levelButton(dialogButton(layout::pairButtons[0], "statistics_level")),
      done(dialogButton(layout::pairButtons[1], "done")), font(textFont), statistics(record), kind(chosenKind),
      difficulty(chosenLevel), today(day), background(KtString::fromText(dialogBackgroundFile))
{
}

void StatisticsCard::run()
{
    // The buttons' layers above the card's take the clicks on them; the
    // switch not shown lies below the card, out of reach.
    moveLayer(0);
    switchButton().bringToTop();
    done.bringToTop();
    runLoop();
}

// Drawing, clicks, keys and focus all ask here, so they change over together as soon as showingAll
// flips.
KtButton& StatisticsCard::switchButton()
{
    return showingAll ? levelButton : allButton;
}

void StatisticsCard::onDraw()
{
    background.draw();
    switchButton().draw();
    done.draw();
    // The totals are held in a local because row may refer to them until drawChart has read its
    // games.
    const LevelStatistics all = showingAll ? totalStatistics(statistics) : LevelStatistics{};
    const LevelStatistics& row = showingAll ? all : statistics.row(kind, difficulty);
    const LevelFigures figures = figuresOf(row, today);
    const KtString title = showingAll ? KtString("All games")
                                      : KtString("%s %s", puzzleKindName(kind), difficultyName(difficulty));
    font.drawText(cardCentreX - font.textWidth(title) / 2, titleY, title);
    if (figures.solved == 0) {
        drawEmptyState(font, figures, showingAll);
    } else {
        // The daily run comes from the whole record, whichever view is showing.
        drawFigures(font, figures, dailyFigures(statistics, today));
        drawChart(row.recent);
    }
    focus.draw();
}

void StatisticsCard::onCommand(int id)
{
    // After Done, commands still arriving are ignored, so the loop is ended only once.
    if (closed)
        return;
    if (id == done.id) {
        closed = true;
        endLoop();
    } else if (id == switchButton().id) {
        showingAll = !showingAll;
        // The other switch takes the place, and the clicks, of this one.
        switchButton().bringToTop();
        done.bringToTop();
    }
}

void StatisticsCard::onKeyDown(int code)
{
    if (code == KeyEscape) {
        press(done);
        return;
    }
    if (code == KeyA) {
        press(switchButton());
        return;
    }
    // Set again at each key, since the switch may have been exchanged since the last one. The
    // order matters: index 0 is the switch and 1 is Done, which the press below relies on.
    focus.setControls({{switchButton().rect, 0, FocusAxis::Across, false}, {done.rect, 0, FocusAxis::Across, false}});
    const FocusStep step = focus.keyDown(code, shiftHeld());
    if (step == FocusStep::Act)
        press(focus.focused() == 0 ? switchButton() : done);
    else if (step == FocusStep::None && (code == KeyEnter || code == KeyPadEnter))
        press(done);
}

// The button shows pressed for a moment, as under a click.
void StatisticsCard::press(KtButton& button)
{
    // Press and release go to the same point, the button's corner, so a key takes the same way
    // through onCommand as a click.
    sendMouseDown(button.rect.x, button.rect.y, MouseLeft);
    // Without this the pressed picture would not be seen during the wait.
    redraw();
    waitSeconds(buttonClickPause);
    // Input that came in during the pause is dropped before the release is sent.
    discardQueuedInput();
    sendMouseUp(button.rect.x, button.rect.y, MouseLeft);
}

void showStatistics(const KtFont& font, const GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty,
                    int32_t today)
{
    StatisticsCard card(font, statistics, kind, difficulty, today);
    card.run();
}
