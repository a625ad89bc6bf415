// The main menu: the kind tabs, the level rows with their check marks, the
// new game's buttons, the bottom row's and the best times of the kind and level chosen. It is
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
#include "widgets/text_field.h"

#include <cstdint>
#include <string>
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
    // is set to the kind or level. A press in the code box places its caret
    // there (and one anywhere else takes its focus away).
    MenuCommand commandAtPress(int x, int y, int& choice);
    // The button a release is over: play, the day's puzzle, the code box's
    // Go, type in, continue (while a game is kept), help, settings,
    // statistics or exit.
    MenuCommand commandAtRelease(int x, int y) const;
    // The keys: Tab, Shift+Tab and the arrows move the focus over the tabs,
    // the rows and the buttons, and Space or Enter acts on the focused one
    // (choice set as a press sets it); with nothing focused Enter plays. F1
    // opens the help, S the statistics, Escape asks what Exit does, D plays
    // the day's puzzle, T opens the entry board. While the code box has the
    // focus it takes the editing keys, Enter plays what it holds, Escape
    // leaves it and Tab goes on; the other keys do nothing.
    MenuCommand commandForKey(int code, int& choice);
    // The code box's share of the rest of the input, and of the frames.
    void charTyped(int ch);
    void keyReleased();
    void mouseMoved(int x, int y);
    void mouseReleased();
    void mouseDoubleClicked(int x, int y);
    void frame();
    // Whether typing goes into the code box; what it holds.
    bool codeBoxTyping() const { return codeBox.editor.focused(); }
    std::string codeBoxText() const;
    // Empties the code box and takes its focus away (its puzzle is played).
    void clearCodeBox();
    // Runs the commands that choose: the kind or the level of the next game.
    void choose(MenuCommand command, int choice);

    // The controls the focus moves over, in reading order: the kind tabs,
    // the level rows, the new game's rows, then the bottom row's buttons;
    // each with the command it issues.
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
    KtSprite continueButton[3], dailyButton[3], typeInButton[3], codeGoButton[3];
    KtRect continueRect, dailyRect, typeInRect, codeGoRect;
    TextField codeBox;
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
    MenuCommand codeBoxKey(int code);
};
