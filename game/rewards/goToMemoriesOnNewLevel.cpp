#include "game/rewards/goToMemoriesOnNewLevel.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void goToMemoriesOnNewLevel::onEnable() {
    ReturnInfo* info = ReturnInfo::Instance();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (info && carried) carried->saveNewMemoryLevel(info->currentLevelGet());
}

} // namespace paw
