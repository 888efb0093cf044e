#include "game/rewards/showOnSceneIntent.hpp"

#include "engine/GameObject.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/memories/prizeFinalOnClick.hpp"

namespace paw {

void showOnSceneIntent::setRainbow() {
    if (prizefinalScript) prizefinalScript->onClickPrizeFinalDo();
    if (nodeLogicNewLevelS) nodeLogicNewLevelS->OnFinalPrizeClickTuk();
    if (ControllerRainbow) ControllerRainbow->setActive(true);
}

} // namespace paw
