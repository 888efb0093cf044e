#include "game/minigames/match/restoreMatchLevels.hpp"

#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"

namespace paw {

void restoreMatchLevels::start() {
    const int max = ReturnInfo::E3getInt(SaveProgress::maxLevelMatchyKey, 0);
    if (nodeLogic::LoadLevelStarsCount(max - 1) > 0) return;
    for (int level = 0; level <= max; ++level)
        nodeLogic::SaveLevelStarsCount(level, restoredStars);
}

} // namespace paw
