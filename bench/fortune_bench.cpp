#include "app/HeadlessRunner.hpp"
#include "bench/HomeRun.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kStored = 1000;

// The fortune teller's store holding 1,000 questions, on the first scene's hub.
struct Store {
    paw::bench::ReturningPlayer player;
    paw::app::HeadlessRunner runner{player.options(), std::nullopt};

    Store() {
        runner.frame();
        paw::ReturnInfo::E3saveInt("fortuneInt", kStored);
        for (int k = 1; k <= kStored; ++k)
            paw::ReturnInfo::saveQuestionAndAnswer(
                k, "will my question number " + std::to_string(k) + " come true", "yes");
    }
};

// A question asked before: every stored one is read and measured against it, nothing is written.
void BM_FortuneLookupAmongThousand(benchmark::State& state) {
    Store store;
    paw::ReturnInfo* hub = paw::ReturnInfo::Instance();
    if (!hub) {
        state.SkipWithError("no hub");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(hub->checkIfSavedQuestion("will my question number 500 come true"));
    state.SetItemsProcessed(state.iterations() * kStored);
}
BENCHMARK(BM_FortuneLookupAmongThousand)->Unit(benchmark::kMillisecond);

} // namespace
