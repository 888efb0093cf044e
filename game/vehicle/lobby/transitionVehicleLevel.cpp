/*
 * Runs the switch between the two screens as two chains of delayed steps. Going in,
 * goToSelectVehicle fires the outgoing animations, activateVehicleUI brings in the vehicle screen
 * and DeactivateLevelUI hides the level select. Going back, goToSelectLevelBack fires the exits
 * and goToSelectLevelBack2 restores the level select.
 */
#include "game/vehicle/lobby/transitionVehicleLevel.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/talkers/zaruTalksAdventure.hpp"
#include "game/vehicle/lobby/LobbyHand.hpp"
#include "game/vehicle/lobby/resetVehiclePositionLobby.hpp"

namespace paw {

namespace {
constexpr std::string_view kFirstLevel = "Level1";
constexpr float kHandY = -1.35f;
} // namespace

void transitionVehicleLevel::start() {
    pointForNewPlayer(world(), kFirstLevel, kHandY);
}

void transitionVehicleLevel::goToSelectVehicle() {
    // Further presses during the switch are ignored until DeactivateLevelUI sets the flag again,
    // with the default delays 0.5 + 0.5 = 1 s later.
    if (!OneTime) return;
    OneTime = false;
    if (resetLobby) resetLobby->startThisTest();
    objectSwitch::fire(levelSelectAnim, "away");
    objectSwitch::fire(backgroundAnim, "vehicle");
    objectSwitch::fire(guideAnim, "goleft");
    if (zaru) zaru->startTalkingVehicleAgain();
    invoke("activateVehicleUI", delayActivate, [this] { activateVehicleUI(); });
}

void transitionVehicleLevel::activateVehicleUI() {
    objectSwitch::show(vehicleUI);
    objectSwitch::fire(playButtonAnim, "in");
    objectSwitch::fire(upgradeButtonAnim, "in");
    invoke("DeactivateLevelUI", deactivateLevelUIDelay, [this] { DeactivateLevelUI(); });
}

void transitionVehicleLevel::DeactivateLevelUI() {
    // Hidden this late to leave the "away" animation time to play.
    objectSwitch::hide(levelUI);
    OneTime = true;
}

void transitionVehicleLevel::goToSelectLevelBack() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
    objectSwitch::fire(playButtonAnim, "out");
    objectSwitch::fire(vehicleUIAnim, "back");
    invoke("goToSelectLevelBack2", deactivateLevelUIDelay, [this] { goToSelectLevelBack2(); });
}

void transitionVehicleLevel::goToSelectLevelBack2() {
    // The vehicles are put away before the level select is shown again, after the exit animations
    // have had their delay.
    if (resetLobby) resetLobby->callThis();
    objectSwitch::show(levelUI);
    objectSwitch::fire(levelSelectAnim, "back");
    objectSwitch::fire(backgroundAnim, "level");
    objectSwitch::fire(guideAnim, "goback");
    if (zaru) zaru->startTalkingLevelAgain();
}

} // namespace paw
