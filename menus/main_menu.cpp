// The main menu: the kind tabs, the difficulty rows with their check marks,
// the four buttons acting on release, and the best times of the kind and
// difficulty in force.
#include "display/display.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "media/text_fitting.h"
#include "menus/menu_commands.h"
#include "menus/settings_dialog.h"

#include <utility>
#include "puzzle/levels.h"

#include <iterator>

namespace {

using layout::difficultyRows;
static_assert(std::size(difficultyRows) == difficultyCount, "a check box for every level");

// The best-time list: a name never comes nearer its time than bestNameGap.
constexpr int bestNameX = layout::bestNameText.x;
constexpr int bestTimeX = layout::bestTimeText.x;
constexpr int bestListY = layout::bestNameText.y;
constexpr int bestNameGap = 12;

} // namespace

void Sudoku::drawMenu()
{
    menuBackground.draw();

    for (int kind = 0; kind < 3; ++kind) {
        const KtRect& tab = kindTabRects[kind];
        const int look = kind == profile.kind ? 2 : tab.contains(mousePos) ? 1 : 0;
        kindTabs[kind][look].drawAt(tab.x, tab.y);
    }

    for (const KtPoint& row : difficultyRows) {
        if (checkSprite.rect().offset(row).contains(mousePos)) {
            checkHighlightSprite.drawAt(row);
            break;
        }
    }
    const Difficulty level = levelInForce(profile, levelRecord);
    if (isDifficulty(static_cast<int>(level)))
        checkSprite.drawAt(difficultyRows[static_cast<int>(level)]);

    drawButton(playButton, playRect);
    drawButton(helpButton, helpRect);
    drawButton(settingsButton, settingsRect);
    drawButton(exitMenuButton, exitMenuRect);

    const int lineHeight = mainFont.textHeight(KtString());
    const BestPlaces best = bestPlacesOf(profile, levelRecord, profile.kind, level);
    for (int place = 0; place < 3; ++place) {
        const int y = bestListY + place * lineHeight;
        const KtString number("%d- ", place + 1);
        const int room = bestTimeX - bestNameGap - bestNameX - mainFont.textWidth(number);
        const KtString name = fittedText(mainFont, KtString::fromText(best.names[place]), room);
        mainFont.drawText(bestNameX, y, KtString("%s%s", number.c_str(), name.c_str()));
        mainFont.drawText(bestTimeX, y, hoursMinutesSeconds(wholeSeconds(best.times[place])));
    }
}

// A kind or a level chosen is stored at once, as the settings are, so no
// exit is needed to keep it.
// A later level is kept beside the profile, which keeps the last of its own.
void Sudoku::chooseLevelInMenu(Difficulty level)
{
    checkSound.play();
    if (levelInForce(profile, levelRecord) == level)
        return;
    chooseLevel(profile, levelRecord, level);
    saveLevelRecord(levelRecord);
    profile.save();
}

void Sudoku::chooseInMenu(int8_t& field, int value)
{
    checkSound.play();
    if (field == value)
        return;
    field = static_cast<int8_t>(value);
    profile.save();
}

// The kind tabs and the difficulty rows choose with any mouse button.
void Sudoku::menuMouseDown(int x, int y, int)
{
    for (int kind = 0; kind < 3; ++kind) {
        if (kindTabRects[kind].contains(x, y)) {
            issueMenuCommand(MenuCommand::ChooseKind, kind);
            return;
        }
    }
    for (int row = 0; row < difficultyCount; ++row) {
        if (checkSprite.rect().offset(difficultyRows[row]).contains(x, y)) {
            issueMenuCommand(MenuCommand::ChooseLevel, row);
            return;
        }
    }
}

// Enter plays, F1 opens the help, as their buttons do.
void Sudoku::menuKeyDown(int code)
{
    if (code == KeyEnter || code == KeyPadEnter)
        issueMenuCommand(MenuCommand::Play);
    else if (code == KeyF1)
        issueMenuCommand(MenuCommand::Help);
}

// The four buttons issue their commands on release.
void Sudoku::menuMouseUp(int x, int y, int)
{
    const std::pair<const KtRect*, MenuCommand> buttons[] = {
        {&playRect, MenuCommand::Play},
        {&helpRect, MenuCommand::Help},
        {&settingsRect, MenuCommand::Settings},
        {&exitMenuRect, MenuCommand::Exit},
    };
    for (const auto& button : buttons) {
        if (button.first->contains(x, y)) {
            issueMenuCommand(button.second);
            return;
        }
    }
}

void Sudoku::issueMenuCommand(MenuCommand command, int choice)
{
    switch (command) {
    case MenuCommand::ChooseKind:
        chooseInMenu(profile.kind, choice);
        break;
    case MenuCommand::ChooseLevel:
        chooseLevelInMenu(static_cast<Difficulty>(choice));
        break;
    case MenuCommand::Play:
        redraw();
        startNewGame();
        break;
    case MenuCommand::Help:
        redraw();
        showHelp();
        break;
    case MenuCommand::Settings: {
        redraw();
        SettingsDialog settings;
        settings.open(*this);
        break;
    }
    case MenuCommand::Exit:
        redraw();
        endLoop();
        break;
    case MenuCommand::None:
        break;
    }
}
