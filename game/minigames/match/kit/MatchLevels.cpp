/*
 * Works out a level from its number alone with integer arithmetic.
 */
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace paw {

MatchLevel matchLevel(int number) {
    if (number < 1 || number > kMatchLevelCount) {
        spdlog::warn("matchLevel: no level {}, using the nearest", number);
        number = std::clamp(number, 1, kMatchLevelCount);
    }
    MatchLevel level;
    level.number = number;
    // Level 120 gets a side of 6 + 119 / 50 = 8, 5 kinds, 24 moves, a target of 1590 and stars at
    // 1590, 2385 and 3180.
    level.width = level.height = std::min(kMatchMaxSide, 6 + (number - 1) / 50);
    level.kinds = std::min(6, 4 + (number - 1) / 60);
    level.moves = 12 + std::min(18, number / 10);
    level.target = number == 1 ? 3 * kMatchTilePoints : 150 + 12 * number;
    level.stars = {level.target, level.target * 3 / 2, level.target * 2};
    return level;
}

} // namespace paw
