// A player's session as a list of steps for the game harness: actions that
// run once, waits for a condition, a number of frames or a span of time.
// One step runs per frame at most, and only once every message posted so far
// has been handled, so the next step sees what an action did however slowly
// the frames come.
#pragma once

#include "app/sudoku.h"
#include "app/utilities.h"
#include "platform/platform.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace harness {

class Scenario {
public:
    using Action = std::function<void(Sudoku&)>;
    using Condition = std::function<bool(Sudoku&)>;

    Scenario& then(Action action)
    {
        steps.push_back([action = std::move(action)](Sudoku& game) {
            action(game);
            return true;
        });
        return *this;
    }
    Scenario& waitUntil(Condition condition)
    {
        steps.push_back(std::move(condition));
        return *this;
    }
    Scenario& waitFrames(int frames)
    {
        auto left = std::make_shared<int>(frames);
        steps.push_back([left](Sudoku&) { return --*left <= 0; });
        return *this;
    }
    Scenario& waitSeconds(float seconds)
    {
        auto until = std::make_shared<float>(0.0f);
        steps.push_back([until, seconds](Sudoku&) {
            if (*until == 0.0f)
                *until = getSeconds() + seconds;
            return getSeconds() >= *until;
        });
        return *this;
    }

    // The frame script for playGame.
    void operator()(Sudoku& game, int)
    {
        if (platformQueuedMessageCount() > 0)
            return;
        if (next < steps.size() && steps[next](game))
            ++next;
    }
    bool finished() const { return next == steps.size(); }
    // How many steps have run to their end: where a scenario got stuck.
    std::size_t stepsDone() const { return next; }

private:
    std::vector<Condition> steps;
    std::size_t next = 0;
};

} // namespace harness
