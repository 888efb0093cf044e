#include "bench/HomeRun.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/MatchLevelButton.hpp"
#include "game/minigames/match/kit/MatchBoard.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using paw::MatchBoard;

MatchBoard largestBoard() {
    const paw::MatchLevel level = paw::matchLevel(paw::kMatchLevelCount);
    return MatchBoard(level.width, level.height, level.kinds);
}

// Drawing the largest board: the no-line rule, the move check and a reshuffle when stuck.
void BM_FillTheLargestBoard(benchmark::State& state) {
    paw::engine::Random::seed(1);
    for (auto _ : state) {
        MatchBoard board = largestBoard();
        benchmark::DoNotOptimize(board.reshuffleIfStuck());
    }
}
BENCHMARK(BM_FillTheLargestBoard)->Unit(benchmark::kMicrosecond);

// Every line on the board and the first move, as after each swap.
void BM_FullMatchSearch(benchmark::State& state) {
    paw::engine::Random::seed(2);
    const MatchBoard board = largestBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.findMatches());
        benchmark::DoNotOptimize(board.findMove());
    }
}
BENCHMARK(BM_FullMatchSearch)->Unit(benchmark::kMicrosecond);

// A swap that sets off a cascade of at least four steps, replayed from the same seed each time.
void BM_LongSeededCascade(benchmark::State& state) {
    for (uint64_t seed = 1; seed < 10'000; ++seed) {
        paw::engine::Random::seed(seed);
        const MatchBoard start = largestBoard();
        const auto move = start.findMove();
        MatchBoard trial = start;
        trial.swap(move->first, move->second);
        paw::engine::Random::seed(seed);
        if (trial.settle().size() < 4) continue;
        for (auto _ : state) {
            MatchBoard board = start;
            board.swap(move->first, move->second);
            paw::engine::Random::seed(seed);
            benchmark::DoNotOptimize(board.settle());
        }
        return;
    }
    state.SkipWithError("no seed gave a long cascade");
}
BENCHMARK(BM_LongSeededCascade)->Unit(benchmark::kMicrosecond);

// A returning player's match game from the home, its introduction over.
struct MatchScene {
    paw::bench::HomeRun home;
    paw::MatchBoardView* board = nullptr;

    bool open() {
        if (!home.inHome) return false;
        home.world().loadScene(std::string(paw::sceneNames::MatchGame));
        home.playFor(40);
        // The board waits hidden: it is reached through a level of the map.
        paw::engine::GameObject* level = home.world().find("Level01");
        board = level ? level->getComponent<paw::MatchLevelButton>()->board.get() : nullptr;
        return board != nullptr;
    }
    // The last level on the board and a swap that makes a line, as a finger drags it.
    bool playLargestLevel() {
        if (!board->openLevel(paw::kMatchLevelCount)) return false;
        home.runner.frame();
        const auto move = board->init->round()->board().findMove();
        if (!move) return false;
        const auto centre = [this](paw::MatchCell c) {
            return paw::engine::UiQuery::screenCenterOf(
                *home.world().find("Tile_" + std::to_string(c.col) + "_" + std::to_string(c.row)));
        };
        paw::engine::PointerEvent drag;
        drag.pressPosition = centre(move->first);
        drag.position = centre(move->second);
        board->onEndDrag(drag);
        return board->settling();
    }
};

// Frames of the scene standing still: the map, or the largest board over it.
void idleFrames(benchmark::State& state, bool onTheBoard) {
    MatchScene scene;
    if (!scene.open() || (onTheBoard && !scene.board->openLevel(paw::kMatchLevelCount))) {
        state.SkipWithError("the match game never opened");
        return;
    }
    for (auto _ : state)
        scene.home.runner.frame();
}

// One frame of the map: the baseline of the board's own costs.
void BM_IdleMatchSceneFrame(benchmark::State& state) {
    idleFrames(state, false);
}
BENCHMARK(BM_IdleMatchSceneFrame)->Unit(benchmark::kMicrosecond);

// One frame of the largest board, the map hidden under it: the falling frame's baseline.
void BM_IdleBoardFrame(benchmark::State& state) {
    idleFrames(state, true);
}
BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond);

// One frame of the largest board while its tiles fall after a swap, the swap played again once
// they have landed.
void BM_FallingTilesFrame(benchmark::State& state) {
    MatchScene scene;
    if (!scene.open()) {
        state.SkipWithError("the match game never opened");
        return;
    }
    for (auto _ : state) {
        if (!scene.board->settling()) {
            state.PauseTiming();
            scene.board->leaveLevel();
            const bool playing = scene.playLargestLevel();
            state.ResumeTiming();
            if (!playing) {
                state.SkipWithError("no swap made a line");
                return;
            }
        }
        scene.home.runner.frame();
    }
}
BENCHMARK(BM_FallingTilesFrame)->Unit(benchmark::kMicrosecond);

} // namespace
