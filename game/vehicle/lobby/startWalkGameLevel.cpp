/*
 * Passes the shared levelSelected, which an open level button writes, to the scene transition,
 * then hides the hand hint.
 */
#include "game/vehicle/lobby/startWalkGameLevel.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/vehicle/lobby/levelButtonsLogic.hpp"

namespace paw {

void startWalkGameLevel::onClickChangeScene() {
    if (sceneTransitions) sceneTransitions->startWalkGame(levelButtonsLogic::levelSelected);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

} // namespace paw
