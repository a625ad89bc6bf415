// finish_and_wait: the real game, in this process under SDL's offscreen
// driver, that starts an Easy game, solves it by clicks and then waits in the
// name entry, for a test to kill at chosen moments of the end of the game.
// It writes "solved" to its standard output the moment the board is solved
// and "name entry" once the name entry is open. The settings and state
// folders are the ones its environment names.
#include "app/sudoku.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void say(const std::string& what)
{
    const std::string line = what + "\n";
    (void)!write(STDOUT_FILENO, line.data(), line.size());
}

TEST(EndOfGame, SolvesAndWaitsInTheNameEntry)
{
    harness::ScriptedRun run;
    harness::startGame(run, 0);
    run.then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor([](Sudoku& g) { return g.clock.finishTime != 0.0f; }, "the solved board")
        .then([](Sudoku&) { say("solved"); })
        .waitFor([](Sudoku&) { return harness::openDialog() && harness::openDialog()->textbox; }, "the name entry",
                 600)
        .then([](Sudoku&) { say("name entry"); })
        .waitFor([](Sudoku&) { return false; }, "the kill", 1000000);
    run.play(1);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("UMBERGRID_RESOURCES", UMBERGRID_TEST_RESOURCES, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
