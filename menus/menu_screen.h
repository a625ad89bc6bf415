// The main menu: the kind tabs, the level rows with their check marks, the
// five buttons and the best times of the kind and level chosen. It is
// handed what the screens share and the profile; its tabs, rows, buttons
// and keys name commands, which the application runs.
#pragma once

#include "base/kt_types.h"
#include "media/kt_sprite.h"
#include "menus/menu_commands.h"
#include "profile/level_record.h"
#include "profile/player_profile.h"
#include "widgets/key_focus.h"
#include "widgets/screen_kit.h"

#include <cstdint>
#include <vector>

// A game kept but not on the board, which the Continue button takes up
// again: what the button shows beside it.
struct ContinueOffer {
    bool shown = false;
    int kind = 0;
    int level = 0;
    uint32_t playedMilliseconds = 0;
};

class MenuScreen {
public:
    MenuScreen(ScreenKit& kit, PlayerProfile& profile, LevelRecord& laterLevels);

    void draw() const;
    // A press on a kind tab or a level row (any button) chooses it; choice
    // is set to the kind or level.
    MenuCommand commandAtPress(int x, int y, int& choice) const;
    // The button a release is over: play, continue (while one is offered),
    // help, settings, statistics or exit.
    MenuCommand commandAtRelease(int x, int y) const;
    // The keys: Tab, Shift+Tab and the arrows move the focus over the tabs,
    // the rows and the buttons, and Space or Enter acts on the focused one
    // (choice set as a press sets it); with nothing focused Enter plays. F1
    // opens the help, S the statistics, Escape asks what Exit does, D plays
    // the day's puzzle, T opens the entry board.
    MenuCommand commandForKey(int code, int& choice);
    // Runs the commands that choose: the kind or the level of the next game.
    void choose(MenuCommand command, int choice);

    // The controls the focus moves over, in reading order: the kind tabs,
    // the level rows, then the buttons; each with the command it issues.
    struct Control {
        FocusControl focus;
        MenuCommand command;
        int choice;
    };
    std::vector<Control> controls() const;

    ScreenKit& kit;
    PlayerProfile& profile;
    LevelRecord& laterLevels;
    KtSprite menuBackground;
    KtSprite playButton[3], helpButton[3], settingsButton[3], statisticsButton[3], exitMenuButton[3];
    KtRect playRect, helpRect, settingsRect, statisticsRect, exitMenuRect;
    KtSprite continueButton[3];
    KtRect continueRect;
    KtSprite typeInButton[3];
    KtRect typeInRect;
    ContinueOffer continueOffer; // set by the application before each frame
    // The days in a row the day's puzzle was solved, shown beside the tabs
    // when there are any; set by the application before each frame.
    uint32_t dailyRun = 0;
    // The kind tabs above the menu card, Classic, Random, Chaos: each normal,
    // highlighted and chosen.
    KtSprite kindTabs[3][3];
    KtRect kindTabRects[3];
    KeyFocus focus;

private:
    void drawContinueOffer() const;
};
