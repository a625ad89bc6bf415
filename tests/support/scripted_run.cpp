// Scripted runs: the step list behind a frame script, the sound counters and
// the board's geometry as tests click it.
#include "tests/support/scripted_run.h"

#include "display/display.h"
#include "base/kt_events.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "media/kt_sound.h"
#include "platform/audio_device.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"

#include <gtest/gtest.h>

#include <memory>

namespace harness {

namespace {

constexpr float splashSeconds = 2.0f;
// Frames a game that should end by itself may take.
constexpr int endingFrames = 15;

using layout::difficultyRows;

} // namespace

ScriptedRun& ScriptedRun::then(Action action)
{
    // An action may change the game directly, not through messages: the
    // frame after it is drawn, as after a message.
    steps.push_back({[action](Sudoku& game) {
                         action(game);
                         gameChanged();
                         return true;
                     },
                     std::string(), 1});
    return *this;
}

ScriptedRun& ScriptedRun::waitFor(Condition condition, const std::string& what, int maxFrames)
{
    steps.push_back({std::move(condition), what, maxFrames});
    return *this;
}

ScriptedRun& ScriptedRun::endsByItself()
{
    closeAtEnd = false;
    return *this;
}

ScriptedRun& ScriptedRun::skipFrames(int frames)
{
    auto left = std::make_shared<int>(frames);
    steps.push_back({[left](Sudoku&) { return (*left)-- <= 0; }, std::string(), frames + 1});
    return *this;
}

bool ScriptedRun::play(unsigned seed)
{
    std::size_t next = 0;
    int framesOnStep = 0, framesAfterSteps = 0, framesClosing = 0;
    bool failed = false, closing = false, inStep = false, nestedLoopReported = false;
    // The menu first: the splash is cut short at the first frame.
    std::vector<Step> all;
    all.push_back({[](Sudoku&) {
                       if (soundDevice())
                           holdAudioOutput(soundDevice(), true);
                       splashStart = getSeconds() - splashSeconds;
                       return true;
                   },
                   std::string(), 1});
    all.push_back({[](Sudoku& game) { return game.state == StateMenu; }, "the menu", 30});
    all.insert(all.end(), steps.begin(), steps.end());

    bool ended = playGame(
        [&](Sudoku& game, int) {
            // A step that hands input straight to the game may open a dialog,
            // whose loop would run the steps again from inside that step: a
            // fault of the script. The dialog is closed again at once.
            if (inStep) {
                if (!nestedLoopReported)
                    ADD_FAILURE() << "a step opened a dialog of its own; post its input instead";
                nestedLoopReported = true;
                failed = true;
                closeWindow();
                return;
            }
            // What the last step posted is handled first, however slowly
            // the frames come.
            if (platformQueuedMessageCount() > 0)
                return;
            if (closing) {
                // Closing during a game asks first: the answer is yes.
                if (++framesClosing % 5 == 0) {
                    if (openDialog())
                        pressKey(vkEnter);
                    else
                        closeWindow();
                }
                return;
            }
            if (next < all.size()) {
                Step& step = all[next];
                inStep = true;
                const bool done = step.condition(game);
                inStep = false;
                if (done) {
                    ++next;
                    framesOnStep = 0;
                } else if (++framesOnStep >= step.maxFrames) {
                    ADD_FAILURE() << "waited in vain for " << step.what;
                    failed = true;
                    next = all.size();
                }
            }
            if (next < all.size())
                return;
            if (!closeAtEnd && !failed && framesAfterSteps++ < endingFrames)
                return;
            if (!closeAtEnd && !failed) {
                ADD_FAILURE() << "the game did not end by itself";
                failed = true;
            }
            closing = true;
            closeWindow();
        },
        seed, 2000);
    return ended && !failed && next == all.size();
}

void sendNow(const PlatformMessage& message)
{
    windowProc(message);
}

void moveMouseNow(int x, int y)
{
    sendNow(mouseMessage(PlatformMessageType::MouseMove, x, y, 0));
}

void pressMouseNow(int x, int y, int button)
{
    sendNow(mouseMessage(PlatformMessageType::MouseDown, x, y, button));
}

void releaseMouseNow(int x, int y, int button)
{
    sendNow(mouseMessage(PlatformMessageType::MouseUp, x, y, button));
}

void clickNow(int x, int y, int button)
{
    moveMouseNow(x, y);
    pressMouseNow(x, y, button);
    releaseMouseNow(x, y, button);
}

void pressKeyNow(int virtualKey)
{
    PlatformMessage m;
    m.type = PlatformMessageType::KeyDown;
    m.virtualKey = virtualKey;
    sendNow(m);
    m.type = PlatformMessageType::KeyUp;
    sendNow(m);
}

std::vector<uint32_t> drawFrameNow()
{
    drawLayers();
    return readFramePixels();
}

void startGame(ScriptedRun& run, int difficulty, int button)
{
    run.then([difficulty, button](Sudoku& game) {
           click(difficultyRows[difficulty].x + 5, difficultyRows[difficulty].y + 5, button);
           click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10);
       })
        .waitFor([](Sudoku& game) { return game.state == StatePlaying; }, "the board", 150);
}

int playsOf(const KtSound& sound)
{
    int playing = 0;
    for (const KtSoundCore* voice = sound.firstVoice(); voice; voice = voice->nextVoice)
        playing += voice->buffer && audioBufferPlaying(voice->buffer);
    return playing;
}

void forgetPlays(const KtSound& sound)
{
    for (const KtSoundCore* voice = sound.firstVoice(); voice; voice = voice->nextVoice) {
        if (voice->buffer) {
            stopAudioBuffer(voice->buffer);
            setAudioBufferPosition(voice->buffer, 0);
        }
    }
}

void forgetAllPlays(const Sudoku& game)
{
    for (const KtSound* sound : {&game.checkSound, &game.playScreen.numberSound, &game.playScreen.placeSound, &game.playScreen.testSound,
                                 &game.finishSound, &game.playScreen.doneSound})
        forgetPlays(*sound);
}

KtRect cellArea(const Sudoku& game, int x, int y)
{
    const int w = game.playScreen.zoneSprites[0].width();
    const int h = game.playScreen.zoneSprites[0].height();
    return KtRect(175 + x * w, 46 + y * h, w, h);
}

KtPoint cellCentre(const Sudoku& game, int x, int y)
{
    KtRect area = cellArea(game, x, y);
    return KtPoint(area.x + area.w / 2, area.y + area.h / 2);
}

} // namespace harness
