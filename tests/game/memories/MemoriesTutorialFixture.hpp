#pragma once

#include "tests/game/memories/MemoriesFixture.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"

namespace paw::test {

// The first-run tutorial reaches the map at its step 68 (as the first level-up, or a resumed run).
struct MemoriesTutorialFixture : MemoriesFixture {
    StartTutorial& machine() { return *StartTutorial::current(); }
    int step() { return machine().position; }
    void openInTheTutorial() {
        DogPlayLogic::tutorialRunning = true;
        machine().position = 68;
        open();
        for (int frame = 0; frame < 10 && step() != 69; ++frame)
            game.frame();
    }
    // Seconds until the tutorial stands at `to`, at most `limit`; -1 when it never gets there.
    double secondsUntilStep(int to, double limit) {
        for (double waited = 0; waited <= limit; waited += 0.05) {
            if (step() == to) return waited;
            game.advance(0.05);
        }
        return -1;
    }
};

} // namespace paw::test
