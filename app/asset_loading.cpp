// Loading the media of the menu and play screens, all at once during the
// splash, with the button rectangles placed from their normal images.
#include "app/sudoku.h"

#include "layout/screen_layout.h"

namespace {

// A button's three (or four) pictures share a stem.
const char* const buttonSuffixes[] = {"_button.png", "_down.png", "_highlight.png", "_void.png"};

// The kind tabs: their stems and pictures.
const char* const kindTabStems[3] = {"tab_classic", "tab_random", "tab_chaos"};
const char* const kindTabSuffixes[3] = {".png", "_highlight.png", "_chosen.png"};

// Loads count pictures of a button and answers the screen area of its
// normal picture placed at the position.
KtRect loadButton(KtSprite* images, int count, const char* stem, KtPoint position)
{
    for (int i = 0; i < count; ++i)
        images[i].load(KtString("%s%s", stem, buttonSuffixes[i]));
    return images[0].rect().offset(position);
}

} // namespace

void Sudoku::loadAssets()
{
    menuBackground.load(KtString("menu_background.png"));
    playRect = loadButton(playButton, 3, "play", layout::playButton);
    helpRect = loadButton(helpButton, 3, "help", layout::helpButton);
    settingsRect = loadButton(settingsButton, 3, "settings", layout::settingsButton);
    exitMenuRect = loadButton(exitMenuButton, 3, "exit_menu", layout::exitMenuButton);
    for (int kind = 0; kind < 3; ++kind) {
        for (int look = 0; look < 3; ++look)
            kindTabs[kind][look].load(KtString("%s%s", kindTabStems[kind], kindTabSuffixes[look]));
        kindTabRects[kind] = kindTabs[kind][0].rect().offset(layout::kindTabAt(kind));
    }
    exitGameRect = loadButton(exitGameButton, 3, "exit_game", layout::exitGameButton);
    pauseRect = loadButton(pauseButton, 3, "pause", layout::pauseButton);
    undoRect = loadButton(undoButton, 4, "undo", layout::undoButton);
    resetRect = loadButton(resetButton, 3, "reset", layout::resetButton);

    gameBackground.load(KtString("game_background.png"));
    gameOverlay.load(KtString("game_overlay.png"));
    for (int zone = 0; zone < 9; ++zone)
        zoneSprites[zone].load(KtString("game_zone%d.png", zone + 1));
    selectSprite.load(KtString("game_select.png"));
    highlightSprite.load(KtString("game_highlight.png"));
    checkSprite.load(KtString("game_check.png"));
    checkHighlightSprite.load(KtString("game_check_highlight.png"));
    sideHighlightSprite.load(KtString("game_side_highlight.png"));
    sideNumbersSprite.load(KtString("game_side_numbers.png"));
    sideNumbersSmallSprite.load(KtString("game_side_numbers_small.png"));
    sideSelectSprite.load(KtString("game_side_select.png"));
    lineHorzSprite.load(KtString("game_line_horz.png"));
    lineVertSprite.load(KtString("game_line_vert.png"));
    doneSprite.load(KtString("game_done.png"));
    loadingSprite.load(KtString("game_loading.png"));
    hintPanelSprite.load(KtString("hint_panel.png"));
    hintStepsPanelSprite.load(KtString("hint_steps_panel.png"));
    hintChangeSprite.load(KtString("hint_change.png"));
    hintReasonSprite.load(KtString("hint_reason.png"));
    hintHouseSprite.load(KtString("hint_house.png"));
    hintCandidateSprite.load(KtString("hint_candidate.png"));
    hintRemovedSprite.load(KtString("hint_removed.png"));
    hintFramedCandidateSprite.load(KtString("hint_candidate_framed.png"));
    hintFramedRemovedSprite.load(KtString("hint_removed_framed.png"));

    mainFont.load(KtString("font_main.fnt"));
    originalFont.load(KtString("font_original.fnt"));
    puzzleFont.load(KtString("font_puzzle.fnt"));
    conflictFont.load(KtString("font_conflict.fnt"));
    puzzleSmallFont.load(KtString("font_puzzle_small.fnt"));
    conflictSmallFont.load(KtString("font_conflict_small.fnt"));
    smallFont.load(KtString("font_small.fnt"));
    hintFont.load(KtString("font_hint.fnt"));
    highlightSmallFont.load(KtString("font_highlight_small.fnt"));

    checkSound.load(KtString("sound_check.wav"));
    numberSound.load(KtString("sound_number.wav"));
    placeSound.load(KtString("sound_place.wav"));
    testSound.load(KtString("sound_test.wav"));
    finishSound.load(KtString("sound_finish.wav"));
    doneSound.load(KtString("sound_done.wav"));
    doneSound.setVolume(0.9f, 0);

    mouseHeld = false;
    mousePos.set(0, 0);
    pressPos.set(0, 0);
    history.clear();
}
