// Loading the media of the menu and play screens, all at once during the
// splash, with the button rectangles placed from their normal images.
#include "app/sudoku.h"

#include "layout/screen_layout.h"

namespace {

// A button's three (or four) pictures share a stem.
const char* const buttonSuffixes[] = {"_button.png", "_down.png", "_highlight.png", "_void.png"};

// The kind tabs: their stems and pictures.
const char* const kindTabStems[3] = {"tab_classic", "tab_random", "tab_chaos"};
// The order matches the second index of menuScreen.kindTabs, so index 0 must stay the plain
// picture, from which the tab's rectangle is measured. Kind 1 with look 2 reads
// tab_random_chosen.png.
const char* const kindTabSuffixes[3] = {".png", "_highlight.png", "_chosen.png"};

// Loads count pictures of a button and answers the screen area of its
// normal picture placed at the position.
KtRect loadButton(KtSprite* images, int count, const char* stem, KtPoint position)
{
    // The count must not exceed 4, the length of buttonSuffixes, nor the number of sprites behind
    // images. With 3 the "_void.png" picture is left out; "undo" with 4 reads undo_button.png,
    // undo_down.png, undo_highlight.png and undo_void.png, in that order.
    for (int i = 0; i < count; ++i)
        images[i].load(KtString("%s%s", stem, buttonSuffixes[i]));
    // Measured only after the loop, because the size comes from the picture just loaded. Only
    // images[0] counts: a larger highlight picture does not widen the button's area.
    return images[0].rect().offset(position);
}

} // namespace

// The file names carry no folder, so the Resources folder must already be the current directory;
// runProgram enters it before run() builds the Sudoku object. Each button is loaded and placed in
// one call, which leaves no rectangle computed from a picture not yet loaded.
void Sudoku::loadAssets()
{
    menuScreen.menuBackground.load(KtString("menu_background.png"));
    // The position comes from the layout but the width and height from play_button.png, so a
    // redrawn picture of another size changes the rectangle without any edit here.
    menuScreen.playRect = loadButton(menuScreen.playButton, 3, "play", layout::playButton);
    menuScreen.helpRect = loadButton(menuScreen.helpButton, 3, "help", layout::helpButton);
    menuScreen.typeInRect = loadButton(menuScreen.typeInButton, 3, "type_in", layout::typeInButton);
    menuScreen.continueRect = loadButton(menuScreen.continueButton, 3, "continue", layout::continueMenuButton);
    menuScreen.dailyRect = loadButton(menuScreen.dailyButton, 3, "daily", layout::dailyButton);
    menuScreen.codeGoRect = loadButton(menuScreen.codeGoButton, 3, "code_go", layout::codeButton);
    menuScreen.settingsRect = loadButton(menuScreen.settingsButton, 3, "settings", layout::settingsButton);
    menuScreen.statisticsRect = loadButton(menuScreen.statisticsButton, 3, "statistics", layout::statisticsButton);
    menuScreen.exitMenuRect = loadButton(menuScreen.exitMenuButton, 3, "exit_menu", layout::exitMenuButton);
    // The tabs cannot go through loadButton: their normal picture has no "_button" in its name,
    // and their third look is "_chosen" instead of "_highlight".
    for (int kind = 0; kind < 3; ++kind) {
        for (int look = 0; look < 3; ++look)
            menuScreen.kindTabs[kind][look].load(KtString("%s%s", kindTabStems[kind], kindTabSuffixes[look]));
        // Stands after the inner loop because it needs look 0 loaded.
        menuScreen.kindTabRects[kind] = menuScreen.kindTabs[kind][0].rect().offset(layout::kindTabAt(kind));
    }
    playScreen.exitGameRect = loadButton(playScreen.exitGameButton, 3, "exit_game", layout::exitGameButton);
    playScreen.pauseRect = loadButton(playScreen.pauseButton, 3, "pause", layout::pauseButton);
    // Undo and redo take the fourth, "_void" picture too, as does the entry board's play button
    // below; their sprite arrays need room for four.
    playScreen.undoRect = loadButton(playScreen.undoButton, 4, "undo", layout::undoButton);
    playScreen.redoRect = loadButton(playScreen.redoButton, 4, "redo", layout::redoButton);
    playScreen.resetRect = loadButton(playScreen.resetButton, 3, "reset", layout::resetButton);

    entryScreen.background.load(KtString("entry_background.png"));
    entryScreen.checkRect = loadButton(entryScreen.checkButton, 3, "entry_check", layout::entryCheckButton);
    entryScreen.playRect = loadButton(entryScreen.playButton, 4, "entry_play", layout::entryPlayButton);
    entryScreen.clearRect = loadButton(entryScreen.clearButton, 3, "entry_clear", layout::entryClearButton);
    entryScreen.backRect = loadButton(entryScreen.backButton, 3, "entry_back", layout::entryBackButton);

    playScreen.gameBackground.load(KtString("game_background.png"));
    playScreen.gameOverlay.load(KtString("game_overlay.png"));
    // Files are numbered from 1 and the array from 0: zoneSprites[0] holds game_zone1.png and
    // zoneSprites[8] holds game_zone9.png.
    for (int zone = 0; zone < 9; ++zone)
        playScreen.zoneSprites[zone].load(KtString("game_zone%d.png", zone + 1));
    // The same shift by one: colourSprites[4] holds game_colour5.png.
    for (int colour = 0; colour < 9; ++colour)
        playScreen.colourSprites[colour].load(KtString("game_colour%d.png", colour + 1));
    playScreen.selectSprite.load(KtString("game_select.png"));
    playScreen.highlightSprite.load(KtString("game_highlight.png"));
    playScreen.houseShadeSprite.load(KtString("game_house_shade.png"));
    // The check pictures are the application object's own, not the play screen's, like
    // loadingSprite, mainFont, checkSound and finishSound further down.
    checkSprite.load(KtString("game_check.png"));
    checkHighlightSprite.load(KtString("game_check_highlight.png"));
    playScreen.sideHighlightSprite.load(KtString("game_side_highlight.png"));
    playScreen.sideNumbersSprite.load(KtString("game_side_numbers.png"));
    playScreen.sideNumbersSmallSprite.load(KtString("game_side_numbers_small.png"));
    playScreen.sideColoursSprite.load(KtString("game_side_colours.png"));
    playScreen.sideSelectSprite.load(KtString("game_side_select.png"));
    playScreen.lineHorzSprite.load(KtString("game_line_horz.png"));
    playScreen.lineVertSprite.load(KtString("game_line_vert.png"));
    playScreen.doneSprite.load(KtString("game_done.png"));
    loadingSprite.load(KtString("game_loading.png"));
    playScreen.hintPanelSprite.load(KtString("hint_panel.png"));
    playScreen.hintStepsPanelSprite.load(KtString("hint_steps_panel.png"));
    playScreen.hintChangeSprite.load(KtString("hint_change.png"));
    playScreen.hintReasonSprite.load(KtString("hint_reason.png"));
    playScreen.hintHouseSprite.load(KtString("hint_house.png"));
    playScreen.hintCandidateSprite.load(KtString("hint_candidate.png"));
    playScreen.hintRemovedSprite.load(KtString("hint_removed.png"));
    playScreen.hintFramedCandidateSprite.load(KtString("hint_candidate_framed.png"));
    playScreen.hintFramedRemovedSprite.load(KtString("hint_removed_framed.png"));

    // The dialogs and the statistics screen are handed this font, so it has to be loaded before
    // any of them can open.
    mainFont.load(KtString("font_main.fnt"));
    playScreen.originalFont.load(KtString("font_original.fnt"));
    playScreen.puzzleFont.load(KtString("font_puzzle.fnt"));
    playScreen.conflictFont.load(KtString("font_conflict.fnt"));
    playScreen.puzzleSmallFont.load(KtString("font_puzzle_small.fnt"));
    playScreen.conflictSmallFont.load(KtString("font_conflict_small.fnt"));
    playScreen.smallFont.load(KtString("font_small.fnt"));
    playScreen.hintFont.load(KtString("font_hint.fnt"));
    playScreen.highlightSmallFont.load(KtString("font_highlight_small.fnt"));
    playScreen.centreSmallFont.load(KtString("font_centre_small.fnt"));
    playScreen.countFont.load(KtString("font_count.fnt"));
    playScreen.countChosenFont.load(KtString("font_count_chosen.fnt"));

    // Also played outside the play screen: pasteOnEntryBoard sounds it when a pasted puzzle is
    // accepted.
    checkSound.load(KtString("sound_check.wav"));
    playScreen.numberSound.load(KtString("sound_number.wav"));
    playScreen.placeSound.load(KtString("sound_place.wav"));
    playScreen.testSound.load(KtString("sound_test.wav"));
    finishSound.load(KtString("sound_finish.wav"));
    playScreen.doneSound.load(KtString("sound_done.wav"));
    playScreen.doneSound.setVolume(0.9f, 0);

    // Besides loading, the method resets the input state and empties history, so calling it again
    // during a game would lose both.
    mouseHeld = false;
    mousePos.set(0, 0);
    pressPos.set(0, 0);
    history.clear();
}
