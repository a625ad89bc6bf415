// The end of a solved game: the blinking game-over picture that holds the
// screen for three and a half seconds, swallowing every input meanwhile;
// under it, after a hinted game or one brought in, the line that no best
// time is filed.
// The application runs the flow around it (best time, name entry, the
// profile saved, play again) with the functions below.
#pragma once

#include "base/kt_events.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"
#include "base/kt_string.h"
#include "media/kt_font.h"
#include "widgets/screen_kit.h"

// How long the picture holds the screen, and when it stops blinking.
constexpr float gameOverSeconds = 3.5f;
constexpr float gameOverBlinkSeconds = 2.5f;

// Joins the layers on top when built; its owner runs a loop, which the layer
// ends after gameOverSeconds.
class GameOverLayer : public KtEvents {
public:
    // A game that files no best time (hinted, or a puzzle brought in from
    // outside) carries the line that says why; null for none.
    explicit GameOverLayer(const char* noTimeLine = nullptr);

    // Hidden and shown by turns every half-second, then shown for good.
    void onDraw() override;
    // Ends the loop it was built for once the time is up.
    void onFrame() override;

    float startTime;
    KtSprite picture;
    KtSprite hintedLine; // why no best time is filed (a hint, a puzzle brought in); else empty

private:
    int loopLevel; // the depth of the loop the owner runs for the layer
};

// Why a solved game files no best time, if it does not.
enum class NoTimeReason { None, Hinted, Helped, BroughtIn };

// The finishing sound and the picture over the solved board until its time
// is up; the press that solved the board is then no longer held.
void showGameOver(NoTimeReason noTime, KtSound& finishSound, ScreenKit& kit);
// The name entry, starting with the name entered last, wholly selected.
KtString askPlayerName(const KtFont& font, const char* lastName);
// Whether the player wants another game.
bool askToPlayAgain();
