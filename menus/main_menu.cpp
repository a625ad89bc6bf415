// The main menu: the kind tabs, the difficulty rows with their check marks,
// the new game's buttons (Play, the day's puzzle, Type in, and Continue while
// a game is kept), the bottom row's, and the best times of the kind and
// difficulty in force;
// the commands its presses, releases and keys name.
#include "base/kt_events.h"
#include "menus/menu_screen.h"
#include "base/frame_requests.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "media/text_fitting.h"
#include "puzzle/levels.h"
#include "puzzle/puzzle_model.h"

#include <iterator>
#include <utility>

namespace {

using layout::difficultyRows;
static_assert(std::size(difficultyRows) == difficultyCount, "a check box for every level");

// The best-time list: a name never comes nearer its time than bestNameGap.
constexpr int bestNameX = layout::bestNameText.x;
constexpr int bestTimeX = layout::bestTimeText.x;
constexpr int bestListY = layout::bestNameText.y;
constexpr int bestNameGap = 12;

// The code box: cream text on the dark inset of the card.
const KtColour codeBoxFill(0xFF2A1C14u);
const KtColour codeBoxSelection(0x80808080u);
// The focus list's choice that names the code box (its Go is 0).
constexpr int codeBoxChoice = 1;

bool printable(int ch)
{
    return ch >= 0x20 && ch < 0x7F;
}

} // namespace

void MenuScreen::draw() const
{
    menuBackground.draw();

    for (int kind = 0; kind < 3; ++kind) {
        const KtRect& tab = kindTabRects[kind];
        const int look = kind == profile.kind ? 2 : tab.contains(kit.mousePos) ? 1 : 0;
        kindTabs[kind][look].drawAt(tab.x, tab.y);
    }

    for (const KtPoint& row : difficultyRows) {
        if (kit.checkSprite.rect().offset(row).contains(kit.mousePos)) {
            kit.checkHighlightSprite.drawAt(row);
            break;
        }
    }
    const Difficulty level = levelInForce(profile, laterLevels);
    if (isDifficulty(static_cast<int>(level)))
        kit.checkSprite.drawAt(difficultyRows[static_cast<int>(level)]);

    kit.drawButton(playButton, playRect);
    kit.drawButton(dailyButton, dailyRect);
    // Empty and unfocused, the box is the background's, which says what it
    // is for.
    if (codeBoxTyping() || codeBox.editor.length() > 0)
        codeBox.draw();
    kit.drawButton(codeGoButton, codeGoRect);
    kit.drawButton(typeInButton, typeInRect);
    kit.drawButton(helpButton, helpRect);
    kit.drawButton(settingsButton, settingsRect);
    kit.drawButton(statisticsButton, statisticsRect);
    kit.drawButton(exitMenuButton, exitMenuRect);
    if (continueOffer.shown)
        drawContinueOffer();
    if (dailyRun > 0)
        kit.mainFont.drawText(layout::dailyRunText.x, layout::dailyRunText.y, KtString("Daily run: %u", dailyRun));

    const int lineHeight = kit.mainFont.textHeight(KtString());
    const BestPlaces best = bestPlacesOf(profile, laterLevels, profile.kind, level);
    for (int place = 0; place < 3; ++place) {
        const int y = bestListY + place * lineHeight;
        const KtString number("%d- ", place + 1);
        const int room = bestTimeX - bestNameGap - bestNameX - kit.mainFont.textWidth(number);
        const KtString name = fittedText(kit.mainFont, KtString::fromText(best.names[place]), room);
        kit.mainFont.drawText(bestNameX, y, KtString("%s%s", number.c_str(), name.c_str()));
        kit.mainFont.drawText(bestTimeX, y, hoursMinutesSeconds(wholeSeconds(best.times[place])));
    }
    focus.draw();
}

// The Continue button, and on a line below it the kept game's kind and
// level, and at its end the time played.
void MenuScreen::drawContinueOffer() const
{
    kit.drawButton(continueButton, continueRect);
    const float played = static_cast<float>(continueOffer.playedMilliseconds / 1000.0);
    const KtString time = hoursMinutesSeconds(wholeSeconds(played));
    const KtString what("%s %s", puzzleKindName(static_cast<PuzzleKind>(continueOffer.kind)),
                        difficultyName(static_cast<Difficulty>(continueOffer.level)));
    const KtPoint at = layout::continueMenuText;
    const int timeWidth = kit.mainFont.textWidth(time);
    const int room = layout::continueMenuTextRoom - timeWidth - 12;
    kit.mainFont.drawText(at.x, at.y, fittedText(kit.mainFont, what, room));
    kit.mainFont.drawText(at.x + layout::continueMenuTextRoom - timeWidth, at.y, time);
}

MenuScreen::MenuScreen(ScreenKit& shared, PlayerProfile& player, LevelRecord& later)
    : kit(shared), profile(player), laterLevels(later),
      codeBox(&shared.mainFont, codeBoxFill, codeBoxSelection, KtString(), layout::codeTextbox, printable)
{
    codeBox.editor.setTabFocuses(false); // the menu's focus moves onto it
}

MenuCommand MenuScreen::commandAtPress(int x, int y, int& choice)
{
    if (codeBox.editor.mouseDown(x, y))
        return MenuCommand::None;
    for (int kind = 0; kind < 3; ++kind) {
        if (kindTabRects[kind].contains(x, y)) {
            choice = kind;
            return MenuCommand::ChooseKind;
        }
    }
    for (int row = 0; row < difficultyCount; ++row) {
        if (kit.checkSprite.rect().offset(difficultyRows[row]).contains(x, y)) {
            choice = row;
            return MenuCommand::ChooseLevel;
        }
    }
    return MenuCommand::None;
}

MenuCommand MenuScreen::commandAtRelease(int x, int y) const
{
    const std::pair<const KtRect*, MenuCommand> buttons[] = {
        {&playRect, MenuCommand::Play},
        {&dailyRect, MenuCommand::Daily},
        {&codeGoRect, MenuCommand::PlayCode},
        {continueOffer.shown ? &continueRect : nullptr, MenuCommand::Continue},
        {&typeInRect, MenuCommand::TypePuzzle},
        {&helpRect, MenuCommand::Help},
        {&settingsRect, MenuCommand::Settings},
        {&statisticsRect, MenuCommand::Statistics},
        {&exitMenuRect, MenuCommand::Exit},
    };
    for (const auto& button : buttons)
        if (button.first && button.first->contains(x, y))
            return button.second;
    return MenuCommand::None;
}

std::vector<MenuScreen::Control> MenuScreen::controls() const
{
    enum Group { Tabs, Rows, NewGame, Code, OwnOrKept, Buttons };
    std::vector<Control> list;
    for (int kind = 0; kind < 3; ++kind)
        list.push_back({{kindTabRects[kind], Tabs, FocusAxis::Across, kind == profile.kind}, MenuCommand::ChooseKind, kind});
    const int level = static_cast<int>(levelInForce(profile, laterLevels));
    for (int row = 0; row < difficultyCount; ++row) {
        const KtRect box = kit.checkSprite.rect().offset(difficultyRows[row]);
        list.push_back({{box, Rows, FocusAxis::Down, row == level}, MenuCommand::ChooseLevel, row});
    }
    // The new game's rows of two, then the bottom row.
    list.push_back({{playRect, NewGame, FocusAxis::Across, false}, MenuCommand::Play, 0});
    list.push_back({{dailyRect, NewGame, FocusAxis::Across, false}, MenuCommand::Daily, 0});
    list.push_back({{layout::codeTextbox, Code, FocusAxis::Across, false}, MenuCommand::PlayCode, codeBoxChoice});
    list.push_back({{codeGoRect, Code, FocusAxis::Across, false}, MenuCommand::PlayCode, 0});
    list.push_back({{typeInRect, OwnOrKept, FocusAxis::Across, false}, MenuCommand::TypePuzzle, 0});
    if (continueOffer.shown)
        list.push_back({{continueRect, OwnOrKept, FocusAxis::Across, false}, MenuCommand::Continue, 0});
    const std::pair<KtRect, MenuCommand> buttons[] = {
        {helpRect, MenuCommand::Help},
        {settingsRect, MenuCommand::Settings},
        {statisticsRect, MenuCommand::Statistics},
        {exitMenuRect, MenuCommand::Exit},
    };
    for (const auto& button : buttons)
        list.push_back({{button.first, Buttons, FocusAxis::Across, false}, button.second, 0});
    return list;
}

MenuCommand MenuScreen::commandForKey(int code, int& choice)
{
    if (codeBoxTyping()) {
        if (code != KeyTab)
            return codeBoxKey(code);
        codeBox.editor.keyDown(code); // leaves the box: the focus moves on
    }
    if (code == KeyEscape)
        return MenuCommand::Exit;
    if (code == KeyF1)
        return MenuCommand::Help;
    if (code == KeyS)
        return MenuCommand::Statistics;
    if (code == KeyA + ('D' - 'A'))
        return MenuCommand::Daily;
    if (code == KeyT)
        return MenuCommand::TypePuzzle;
    const std::vector<Control> list = controls();
    std::vector<FocusControl> places;
    for (const Control& control : list)
        places.push_back(control.focus);
    focus.setControls(std::move(places));
    const FocusStep step = focus.keyDown(code, shiftHeld());
    const bool onCodeBox = focus.focused() >= 0 && list[focus.focused()].command == MenuCommand::PlayCode &&
                           list[focus.focused()].choice == codeBoxChoice;
    if (onCodeBox && step != FocusStep::None) {
        codeBox.editor.selectAll(); // typing goes in at once
        return MenuCommand::None;
    }
    if (step == FocusStep::Act) {
        const Control& control = list[focus.focused()];
        choice = control.choice;
        return control.command;
    }
    if (step == FocusStep::None && (code == KeyEnter || code == KeyPadEnter))
        return MenuCommand::Play;
    return MenuCommand::None;
}

// A key other than Tab while the code box has the focus.
MenuCommand MenuScreen::codeBoxKey(int code)
{
    if (codeBox.editor.keyDown(code))
        return MenuCommand::None;
    if (code == KeyEnter || code == KeyPadEnter)
        return MenuCommand::PlayCode;
    if (code == KeyEscape)
        codeBox.editor.dropFocus();
    return MenuCommand::None;
}

void MenuScreen::charTyped(int ch)
{
    codeBox.editor.typeChar(ch);
}

void MenuScreen::keyReleased()
{
    codeBox.editor.keyUp();
}

void MenuScreen::mouseMoved(int x, int y)
{
    codeBox.mouseMove(x, y);
}

void MenuScreen::mouseReleased()
{
    codeBox.editor.mouseUp();
}

void MenuScreen::mouseDoubleClicked(int x, int y)
{
    codeBox.editor.mouseDoubleClick(x, y);
}

void MenuScreen::frame()
{
    if (codeBox.editor.frame())
        markPictureChanged();
    if (codeBox.editor.repeatPending())
        requestFrameWorkAt(getSeconds());
}

std::string MenuScreen::codeBoxText() const
{
    const char* text = codeBox.editor.text().text();
    return text ? text : "";
}

void MenuScreen::clearCodeBox()
{
    codeBox.editor.selectAll();
    codeBox.editor.deleteSelection();
    codeBox.editor.dropFocus();
}

// A kind or a level chosen is stored at once, as the settings are, so no
// exit is needed to keep it. A level past the profile record's is kept
// beside it, and the profile keeps the last of its own.
void MenuScreen::choose(MenuCommand command, int choice)
{
    if (command == MenuCommand::ChooseKind) {
        kit.checkSound.play();
        if (profile.kind == choice)
            return;
        profile.kind = static_cast<int8_t>(choice);
    } else if (command == MenuCommand::ChooseLevel) {
        kit.checkSound.play();
        if (static_cast<int>(levelInForce(profile, laterLevels)) == choice)
            return;
        chooseLevel(profile, laterLevels, static_cast<Difficulty>(choice));
        saveLevelRecord(laterLevels);
    } else {
        return;
    }
    profile.save();
}
