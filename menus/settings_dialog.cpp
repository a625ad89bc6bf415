// The settings dialog: its option rows, check marks, the clear questions of
// the best times and of the statistics, and the done button that ends it.
#include "menus/settings_dialog.h"

#include "display/display.h"
#include "profile/level_record.h"
#include "profile/player_profile.h"
#include "widgets/screen_kit.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "media/kt_sound.h"
#include "profile/game_options.h"
#include "stats/statistics_store.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_button.h"

#include <array>

namespace {

enum SettingsRow {
    RowFullScreen,
    RowWindow,
    RowSoundOn,
    RowSoundOff,
    RowHighlightDigit,
    RowTidyMarks,
    RowTypeToPlace,
    RowShowHouses,
    RowCheckClashes, // the digit check's choices, in the order of DigitCheck
    RowCheckSolution,
    RowCheckOff,
    rowCount
};

// The play rows sit above the display and sound rows, on the card that grows
// upwards for them; each of the first four switches its option on and off,
// the digit check's rows choose one of its three.
const KtPoint rowPositions[rowCount] = {
    layout::settingsRows[0],      layout::settingsRows[1],      layout::settingsRows[2],
    layout::settingsRows[3],      layout::settingsPlayRows[0],  layout::settingsPlayRows[1],
    layout::settingsPlayRows[2],  layout::settingsPlayRows[3],  layout::settingsCheckRows[0],
    layout::settingsCheckRows[1], layout::settingsCheckRows[2]};

// The rows in the focus's order, each with its group and axis; the clear
// buttons, one above the other, and done follow them.
struct FocusRow {
    SettingsRow row;
    int group;
    FocusAxis axis;
};
const FocusRow focusRows[rowCount] = {
    {RowHighlightDigit, 0, FocusAxis::Across}, {RowTidyMarks, 0, FocusAxis::Across},
    {RowTypeToPlace, 1, FocusAxis::Across},    {RowShowHouses, 1, FocusAxis::Across},
    {RowCheckClashes, 2, FocusAxis::Across},   {RowCheckSolution, 2, FocusAxis::Across},
    {RowCheckOff, 2, FocusAxis::Across},       {RowFullScreen, 3, FocusAxis::Down},
    {RowWindow, 3, FocusAxis::Down},           {RowSoundOn, 4, FocusAxis::Down},
    {RowSoundOff, 4, FocusAxis::Down},
};
constexpr int focusClear = rowCount;
constexpr int focusClearStatistics = rowCount + 1;
constexpr int focusDone = rowCount + 2;

const KtPoint donePosition = layout::singleButton;

void loadImages(KtSprite (&images)[3], const char* stem)
{
    images[0].load(KtString("%s_button.png", stem));
    images[1].load(KtString("%s_down.png", stem));
    images[2].load(KtString("%s_highlight.png", stem));
}

// The options the four switching play rows turn on and off, in their order
// from RowHighlightDigit.
constexpr int playSwitchCount = 4;
std::array<bool*, playSwitchCount> playSwitches(GameOptions& options)
{
    return {&options.highlightDigit, &options.tidyMarks, &options.typeToPlace, &options.showHouses};
}

KtRect placed(const KtSprite& sprite, KtPoint at)
{
    return sprite.rect().offset(at);
}

} // namespace

void SettingsDialog::open(ScreenKit& screens, PlayerProfile& player, LevelRecord& later, GameOptions& playOptions,
                          GameStatistics& record)
{
    background.load(KtString("dialog_settings_background.png"));
    picture.load(KtString("dialog_settings.png"));
    loadImages(clearImages, "clear");
    loadImages(clearStatisticsImages, "clear_statistics");
    loadImages(doneImages, "done");
    clearRect = placed(clearImages[0], layout::clearButton);
    clearStatisticsRect = placed(clearStatisticsImages[0], layout::clearStatisticsButton);
    doneRect = placed(doneImages[0], donePosition);
    kit = &screens;
    profile = &player;
    laterLevels = &later;
    options = &playOptions;
    statistics = &record;
    loopLevel = loopDepth() + 1;
    runLoop();
    loopLevel = 0;
}

void SettingsDialog::onDraw()
{
    if (!kit)
        return;
    background.draw();
    picture.draw();
    const PlayerProfile& profile = *this->profile;
    kit->checkSprite.drawAt(rowPositions[profile.fullScreenOption ? RowFullScreen : RowWindow]);
    kit->checkSprite.drawAt(rowPositions[profile.soundOption ? RowSoundOn : RowSoundOff]);
    const std::array<bool*, playSwitchCount> switched = playSwitches(*options);
    for (int i = 0; i < playSwitchCount; ++i)
        if (*switched[i])
            kit->checkSprite.drawAt(rowPositions[RowHighlightDigit + i]);
    kit->checkSprite.drawAt(rowPositions[RowCheckClashes + static_cast<int>(options->check)]);
    drawButton(clearImages, clearRect);
    drawButton(clearStatisticsImages, clearStatisticsRect);
    drawButton(doneImages, doneRect);
    focus.draw();
    // Ends the dialog's own loop once. Anything that draws again before the
    // loop looks (a key, a row, the window's close having ended the loop
    // already) must not end the loop below, which would quit the game.
    if (closing) {
        closing = false;
        if (loopDepth() == loopLevel)
            endLoop();
    }
}

void SettingsDialog::drawButton(const KtSprite (&images)[3], const KtRect& rect) const
{
    const KtSprite* image = &images[0];
    if (held && rect.contains(pressPos) && rect.contains(pointer))
        image = &images[1];
    else if (rect.contains(pointer))
        image = &images[2];
    image->drawStretched(rect);
}

std::vector<FocusControl> SettingsDialog::controls() const
{
    std::vector<FocusControl> list;
    // An arrow into the digit check's, the display's or the sound's rows
    // lands on the one checked.
    const int check = RowCheckClashes + static_cast<int>(options->check);
    const bool checked[rowCount] = {profile->fullScreenOption != 0,
                                    profile->fullScreenOption == 0,
                                    profile->soundOption != 0,
                                    profile->soundOption == 0,
                                    false,
                                    false,
                                    false,
                                    false,
                                    check == RowCheckClashes,
                                    check == RowCheckSolution,
                                    check == RowCheckOff};
    for (const FocusRow& row : focusRows)
        list.push_back({placed(kit->checkSprite, rowPositions[row.row]), row.group, row.axis, checked[row.row]});
    list.push_back({clearRect, 5, FocusAxis::Down, false});
    list.push_back({clearStatisticsRect, 5, FocusAxis::Down, false});
    list.push_back({doneRect, 6, FocusAxis::Across, false});
    return list;
}

void SettingsDialog::onKeyDown(int code)
{
    if (!kit)
        return;
    if (code == KeyEscape) {
        clickDone();
        return;
    }
    focus.setControls(controls());
    const FocusStep step = focus.keyDown(code, shiftHeld());
    if (step == FocusStep::None && (code == KeyEnter || code == KeyPadEnter)) {
        clickDone();
    } else if (step == FocusStep::Act) {
        const int at = focus.focused();
        if (at == focusDone) {
            clickDone();
        } else if (at == focusClear) {
            askClear();
        } else if (at == focusClearStatistics) {
            askClearStatistics();
        } else {
            chooseRow(focusRows[at].row);
            kit->checkSound.play();
        }
    }
}

// Done shows pressed for a moment, with the pointer taken to it, and the
// dialog closes, as after a click on it.
void SettingsDialog::clickDone()
{
    pointer.set(doneRect.x, doneRect.y);
    pressPos = pointer;
    held = true;
    redraw();
    waitSeconds(buttonClickPause);
    // What was pressed while done showed pressed is not meant for the menu.
    discardQueuedInput();
    held = false;
    closing = true;
}

void SettingsDialog::onMouseDown(int x, int y, int)
{
    pointer.set(x, y);
    pressPos.set(x, y);
    held = true;
    if (!kit)
        return;
    for (int row = 0; row < rowCount; ++row) {
        if (placed(kit->checkSprite, rowPositions[row]).contains(x, y)) {
            chooseRow(row);
            kit->checkSound.play();
            return;
        }
    }
}

// The profile keeps what the display and the sound really do afterwards: a
// full screen that could not be entered is stored, and checked, as window.
// A choice is saved at once.
void SettingsDialog::chooseRow(int row)
{
    PlayerProfile& profile = *this->profile;
    switch (row) {
    case RowFullScreen:
        enterFullScreen();
        profile.fullScreenOption = inFullScreen() ? 1 : 0;
        break;
    case RowWindow:
        leaveFullScreen();
        profile.fullScreenOption = inFullScreen() ? 1 : 0;
        break;
    case RowSoundOn:
        enableSound();
        profile.soundOption = 1;
        break;
    case RowSoundOff:
        disableSound();
        profile.soundOption = 0;
        break;
    case RowHighlightDigit:
    case RowTidyMarks:
    case RowTypeToPlace:
    case RowShowHouses: {
        bool& option = *playSwitches(*options)[row - RowHighlightDigit];
        option = !option;
        saveGameOptions(*options);
        break;
    }
    case RowCheckClashes:
    case RowCheckSolution:
    case RowCheckOff:
        options->check = static_cast<DigitCheck>(row - RowCheckClashes);
        saveGameOptions(*options);
        break;
    default:
        break;
    }
    profile.save();
}

void SettingsDialog::onMouseMove(int x, int y)
{
    pointer.set(x, y);
}

void SettingsDialog::onMouseUp(int x, int y, int)
{
    pointer.set(x, y);
    held = false;
    if (clearRect.contains(pressPos) && clearRect.contains(x, y))
        askClear();
    else if (clearStatisticsRect.contains(pressPos) && clearStatisticsRect.contains(x, y))
        askClearStatistics();
    else if (doneRect.contains(pressPos) && doneRect.contains(x, y))
        closing = true;
}

void SettingsDialog::askClear()
{
    if (askYesNo("dialog_clear.png") == 1 && kit) {
        profile->resetBestTimes();
        profile->save();
        laterLevels->resetBestTimes();
        saveLevelRecord(*laterLevels);
    }
}

// The record is emptied and the empty record stored at once: what the
// statistics show afterwards is a new player's.
void SettingsDialog::askClearStatistics()
{
    if (askYesNo("dialog_clear_statistics.png") == 1 && statistics) {
        *statistics = GameStatistics{};
        saveStatistics(*statistics);
    }
}
