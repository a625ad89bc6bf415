// The question after the splash when a game was kept: "Continue your Random
// (Hard) game?" with the time played so far, answered Continue (Enter) or
// Not now (Escape).
#include "play/play_screen.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "play/saved_game.h"
#include "puzzle/levels.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"

namespace {

// The played time's line, centred on the card below the picture's text.
constexpr int playedTimeY = 296;

const char* kindStem(PuzzleKind kind)
{
    switch (kind) {
    case PuzzleKind::Random: return "random";
    case PuzzleKind::Chaos: return "chaos";
    default: return "classic";
    }
}

// The card, the question of the game's kind and difficulty and its played
// time, under the dialog that holds the two buttons. It takes no input: the
// dialog above it does.
class ContinueCard : public KtEvents {
public:
    ContinueCard(const KtFont& font, const SavedGameInfo& info, PuzzleKind kind, Difficulty difficulty, bool older)
        : font(font), background(KtString::fromText(dialogBackgroundFile)),
          question(KtString("dialog_continue_%s_%s.png", kindStem(kind), levelOf(difficulty).word)),
          playedTime(playedLine(info, older))
    {
    }

    // The time played; for a file older than its game, with a word that its
    // last moves could not be saved.
    static KtString playedLine(const SavedGameInfo& info, bool older)
    {
        const KtString time = hoursMinutesSeconds(wholeSeconds(static_cast<float>(info.playedMilliseconds / 1000.0)));
        return older ? KtString("%s - its last moves could not be saved", time.c_str()) : time;
    }

    void onDraw() override
    {
        background.draw();
        question.draw();
        font.drawText(400 - font.textWidth(playedTime) / 2, playedTimeY, playedTime);
    }

private:
    const KtFont& font;
    KtSprite background;
    KtSprite question;
    KtString playedTime;
};

} // namespace

bool PlayScreen::askToContinue(const SavedGameInfo& info)
{
    ContinueCard card(kit.mainFont, info, game.kind, game.difficulty, keptGameOlder);
    KtButton notNow = dialogButton(layout::pairButtons[1], "not_now");
    KtButton goOn = dialogButton(layout::pairButtons[0], "continue");
    return showDialog(KtString(), KtString(), goOn, notNow) == 1;
}
