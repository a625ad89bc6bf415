// How long a player waits for the board: runs the real game (SDL's
// offscreen driver when SDL_VIDEODRIVER is unset) and starts games of one
// kind and level one after another, each by a click on the menu's Play,
// with the stock of ready puzzles or without it, and a pause between games
// (the player's game, in which the stock refills). For every start it
// measures, from the click's release, the moment the puzzle stood on the
// board (made, or taken from the stock and its file written) and the first
// frame that shows the board; it prints the median, p90, p99 and longest of
// both, how many starts took their puzzle from the stock, and the share of
// boards shown within 1.1 s.
//
// Usage: bench_play_start KIND LEVEL [starts] [stock|none] [pause seconds]
//        (default: 200 starts, with the stock, 0.5 s between games)
//        bench_play_start take [times]
//        (the stock alone, no game: for every kind and level, taking a made
//        puzzle, topping up and writing the file, as Play does; default 300)
// Its profile and state folders are its own, made fresh for the run.
#include "app/sudoku.h"
#include "base/frame_requests.h"
#include "base/utilities.h"
#include "play/stock_file.h"
#include "profile/level_record.h"
#include "puzzle/puzzle_stock.h"
#include "puzzle/levels.h"
#include "bench/app/bench_game_environment.h"
#include "tests/support/game_harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

const char* const kindWords[] = {"classic", "random", "chaos"};

int kindOfWord(const char* text)
{
    for (int k = 0; k < 3; ++k)
        if (std::strcmp(text, kindWords[k]) == 0)
            return k;
    return -1;
}

struct Spread {
    double median, p90, p99, longest;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))]; };
    return {at(0.5), at(0.9), at(0.99), values.back()};
}

void printSpread(const char* what, const std::vector<double>& seconds)
{
    const Spread s = spreadOf(seconds);
    std::printf("  %-26s median %7.1f  p90 %7.1f  p99 %7.1f  longest %7.1f ms\n", what, s.median * 1000, s.p90 * 1000,
                s.p99 * 1000, s.longest * 1000);
}

struct StartRun {
    PuzzleKind kind = PuzzleKind::Classic;
    Difficulty level = Difficulty::Easy;
    int starts = 0;
    double pause = 0.0;
    bool clicked = false;
    float clickedAt = 0.0f;
    float nextClick = 0.0f;
    int fromStock = 0;
    std::vector<double> ready, began, shown;

    void atFrame(Sudoku& game)
    {
        const float now = getSeconds();
        if (!clicked) {
            if (nextClick == 0.0f) {
                game.profile.kind = static_cast<int8_t>(kind);
                chooseLevel(game.profile, game.levelRecord, level);
                nextClick = now + static_cast<float>(pause);
            }
            if (game.state != StateMenu || now < nextClick) {
                requestFrameWorkAt(nextClick);
                return;
            }
            harness::click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10);
            clicked = true;
            clickedAt = now;
            return;
        }
        if (game.state != StatePlaying)
            return;
        // This frame is the first to show the board.
        shown.push_back(now - clickedAt);
        ready.push_back(game.playScreen.lastStart.puzzleReady - clickedAt);
        began.push_back(game.playScreen.lastStart.playing - clickedAt);
        fromStock += game.playScreen.lastStart.fromStock ? 1 : 0;
        clicked = false;
        game.playScreen.dropKeptGame();
        game.state = StateMenu;
        harness::gameChanged();
        if (static_cast<int>(shown.size()) == starts) {
            harness::closeWindow();
            return;
        }
        nextClick = now + static_cast<float>(pause);
        requestFrameWorkAt(nextClick);
    }
};

int runStarts(PuzzleKind kind, Difficulty level, int starts, bool withStock, double pause)
{
    StartRun run;
    run.kind = kind;
    run.level = level;
    run.starts = starts;
    run.pause = pause;
    harness::usePuzzleStock(withStock);
    harness::keepFramesSteady(false);
    harness::playGame([&](Sudoku& game, int) { run.atFrame(game); }, 1, starts * 400 + 100);
    if (static_cast<int>(run.shown.size()) < starts) {
        std::fprintf(stderr, "bench_play_start: only %zu of %d starts finished\n", run.shown.size(), starts);
        return 1;
    }
    const long within = std::count_if(run.shown.begin(), run.shown.end(), [](double s) { return s <= 1.1; });
    std::printf("%s %s, %d starts, %s, %.1f s between games: %d from the stock, %.1f %% shown within 1.1 s\n",
                kindWords[static_cast<int>(kind)], difficultyName(level), starts, withStock ? "with the stock" : "without the stock", pause,
                run.fromStock, 100.0 * within / starts);
    printSpread("Play to the puzzle made", run.ready);
    printSpread("Play to play begun", run.began);
    printSpread("Play to the board shown", run.shown);
    return 0;
}

// What Play does with the stock, alone: take a made puzzle, top up, write
// the file; the stock's thread then makes the new code's puzzle (untimed).
int runTakes(int times)
{
    std::printf("taking a puzzle from the stock (take, top up, write the file), %d times each\n", times);
    for (int kind = 0; kind < stockKindCount; ++kind)
        for (int level = 0; level < difficultyCount; ++level) {
            const PuzzleKind k = static_cast<PuzzleKind>(kind);
            const Difficulty l = static_cast<Difficulty>(level);
            PuzzleStock stock;
            stock.topUp();
            std::vector<double> seconds;
            for (int i = 0; i < times; ++i) {
                stock.waitUntilMade();
                PuzzleCode code;
                PuzzleModel made;
                const auto begin = std::chrono::steady_clock::now();
                if (!stock.take(k, l, code, made))
                    return 1;
                stock.topUp();
                saveStockFile(stock.record());
                seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            }
            const Spread s = spreadOf(seconds);
            std::printf("  %-7s %-8s median %6.3f  p90 %6.3f  p99 %6.3f  longest %6.3f ms\n", kindWords[kind], difficultyName(l),
                        s.median * 1000, s.p90 * 1000, s.p99 * 1000, s.longest * 1000);
        }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    useBenchGameEnvironment();
    char stateHome[] = "/tmp/umbergrid-bench-state-XXXXXX";
    if (mkdtemp(stateHome))
        setenv("XDG_STATE_HOME", stateHome, 1);
    seedRandom(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    int status = 2;
    const int kind = argc > 2 ? kindOfWord(argv[1]) : -1;
    const int level = argc > 2 ? difficultyOfWord(argv[2]) : -1;
    if (argc > 1 && std::strcmp(argv[1], "take") == 0) {
        status = runTakes(argc > 2 ? std::atoi(argv[2]) : 300);
    } else if (kind >= 0 && level >= 0) {
        const int starts = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;
        const bool withStock = argc <= 4 || std::strcmp(argv[4], "none") != 0;
        const double pause = argc > 5 ? std::atof(argv[5]) : 0.5;
        status = runStarts(static_cast<PuzzleKind>(kind), static_cast<Difficulty>(level), starts, withStock, pause);
    } else {
        std::fprintf(stderr, "usage: bench_play_start KIND LEVEL [starts] [stock|none] [pause seconds]\n"
                             "       bench_play_start take [times]\n");
    }
    std::error_code ignored;
    std::filesystem::remove_all(stateHome, ignored);
    return status;
}
