// The game in progress kept in the state folder: saved after every change
// of the play state, at the pause, every 10 s of a running clock without
// another save and when the program ends on the play screen; removed when
// the game is solved or left for the menu; read back, or refused and set
// aside, when the program starts again.
#include "play/play_screen.h"

#include "base/utilities.h"
#include "platform/state_files.h"
#include "play/digit_check.h"
#include "play/saved_game.h"
#include "puzzle/logic_solver.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

const char* const keptGameName = savedGameFileName;
// The longest span of a running clock that a crash may take back.
constexpr float keptTimeInterval = 10.0f;

uint32_t wholeMilliseconds(float seconds)
{
    if (!(seconds > 0.0f))
        return 0;
    const double milliseconds = std::floor(static_cast<double>(seconds) * 1000.0);
    return milliseconds >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(milliseconds);
}

} // namespace

float PlayScreen::playedSeconds() const
{
    return game.clock.played(getSeconds());
}

void PlayScreen::keepGame(bool evenUnchanged)
{
    if (state != StatePlaying || game.clock.finishTime != 0.0f)
        return;
    SavedGameInfo info;
    info.playedMilliseconds = wholeMilliseconds(playedSeconds());
    std::vector<uint8_t> record = writeSavedGame(game, info);
    if (!evenUnchanged && sameGameApartFromTime(record, keptRecord))
        return; // nothing but the time has changed since the last save
    keptRecord = record;
    keptPlayedSeconds = playedSeconds();
    keptGameWriter.replace(std::move(record));
}

// Rides the frames the running clock asks for every second: no frame of its
// own, so an idle game wakes no more often than before.
void PlayScreen::keepRunningTime()
{
    if (state == StatePlaying && game.clock.running() && !keptRecord.empty() &&
        playedSeconds() >= keptPlayedSeconds + keptTimeInterval)
        keepGame(true);
}

void PlayScreen::dropKeptGame()
{
    gameOnHold = false;
    keptRecord.clear();
    keptGameWriter.remove();
}

bool PlayScreen::readKeptGame(SavedGameInfo& info)
{
    keptGameWriter.finish();
    // A file left older than its game by failing saves is the game as it
    // was last saved, and the continue question says so.
    keptGameOlder = takeBackOlderStateFile(keptGameName);
    std::vector<unsigned char> bytes;
    std::string why;
    switch (readStateFile(keptGameName, savedGameMaxSize, bytes, why)) {
    case StateFileRead::Missing:
        return false;
    case StateFileRead::Failed:
        refuseKeptGame(why.c_str(), false);
        return false;
    case StateFileRead::NotAFile:
        refuseKeptGame(why.c_str(), true);
        return false;
    case StateFileRead::TooLong:
        refuseKeptGame("larger than any game can be", true);
        return false;
    case StateFileRead::Read:
        break;
    }
    std::string reason;
    if (!readSavedGame(bytes.data(), bytes.size(), game, info, reason)) {
        refuseKeptGame(reason.c_str(), true);
        return false;
    }
    // A solved board has nothing left to play.
    if (game.puzzle.checkBoard(game.difficulty)) {
        dropKeptGame();
        return false;
    }
    game.grade = solvePuzzle(game.puzzle.zones, game.puzzle.givens, false).grade; // not kept: worked out again
    return true;
}

void PlayScreen::continueKeptGame(const SavedGameInfo& info)
{
    // The board is flagged as the digit check chosen now says.
    checkDigits(game);
    // The menu comes back with the kind and level of the game continued.
    profile.kind = static_cast<int8_t>(game.kind);
    chooseLevel(profile, laterLevels, game.difficulty);
    game.clock.start(getSeconds(), static_cast<float>(info.playedMilliseconds / 1000.0));
    state = StatePlaying;
    keptRecord = writeSavedGame(game, info);
    keptPlayedSeconds = playedSeconds();
}

// The refusal is said on the standard error stream at once, and kept for the
// player to be told after the splash: a file that could be read is set aside
// as ".bad", one that could not is left where it is.
void PlayScreen::refuseKeptGame(const char* reason, bool setAside)
{
    const std::string file = stateFilePath(keptGameName);
    std::fprintf(stderr, "umbergrid: cannot continue the saved game \"%s\": %s\n", file.c_str(), reason);
    keptGameRefusal.file = setAside && setStateFileAside(keptGameName) ? file + ".bad" : file;
    keptGameRefusal.reason = reason;
}

bool PlayScreen::offerKeptGame()
{
    SavedGameInfo info;
    keptGameRefusal = StoreFailure();
    if (readKeptGame(info)) {
        if (askToContinue(info)) {
            continueKeptGame(info);
        } else {
            gameOnHold = true;
            heldInfo = info;
        }
    }
    return keptGameRefusal.reason.empty();
}

void PlayScreen::holdGame()
{
    keepGame(true);
    gameOnHold = true;
    heldInfo.playedMilliseconds = wholeMilliseconds(playedSeconds());
}

void PlayScreen::continueHeldGame()
{
    gameOnHold = false;
    continueKeptGame(heldInfo);
}
