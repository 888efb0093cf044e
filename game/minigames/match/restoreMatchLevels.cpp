/*
 * Fills in star records on start, with the saved highest level as the only evidence of progress.
 */
#include "game/minigames/match/restoreMatchLevels.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace paw {

void restoreMatchLevels::start() {
    const int max = ReturnInfo::E3getInt(SaveProgress::maxLevelMatchyKey, 0);
    // One record stands for the whole set: stars on level max - 1 mean nothing is rebuilt.
    if (nodeLogic::LoadLevelStarsCount(max - 1) > 0) return;
    // A damaged save's huge level would write keys without end.
    const int last = std::min(max, CloudGet::mostStarredLevels - 1);
    if (last < max) spdlog::error("restoreMatchLevels.start: level {} is past the last level; stars stop at {}", max, last);
    // The bound is inclusive: a last of 4 writes five records, 0 to 4.
    for (int level = 0; level <= last; ++level)
        nodeLogic::SaveLevelStarsCount(level, restoredStars);
}

} // namespace paw
