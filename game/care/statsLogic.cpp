/*
 * Keeps the panel's six need values: a decay step lowers them, and a reset copies the carried
 * needs over them, dropping the decay shown so far.
 */
#include "game/care/statsLogic.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void statsLogic::decrementStats() {
    foodValue -= 1;
    waterValue -= 2;
    healthValue -= 1;
    hygieneValue -= 1;
    funValue -= 2;
    energyValue -= 2;
}

void statsLogic::resetStatsOnDaily() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // With nothing carried, the panel keeps the numbers it has.
    if (!carried) return;
    using N = ReturnInfo::petStats;
    auto need = [&](N n) { return carried->statsPet[static_cast<int>(n)]; };
    foodValue = need(N::Food);
    waterValue = need(N::Water);
    energyValue = need(N::Energy);
    funValue = need(N::Fun);
    healthValue = need(N::Health);
    hygieneValue = need(N::Hygiene);
}

} // namespace paw
