/*
 * Sells the lobby's vehicles and their upgrades through one button. A press works on the active
 * vehicle: if it is owned its level goes up by one, otherwise it is bought. chargeNow supplies
 * both the price on show and the amount charged, so the two follow the same rule. The display is
 * built in a fixed order: setUpgradeCost writes the ordinary captions, then maxUpgradeReached
 * overwrites them once the top level is reached.
 */
#include "game/vehicle/lobby/VehicleUpgradeLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/vehicle/setDogWalkOnStart.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
// Indexed by vehicle number less one, so vehicle 3 tops out at level 5 and vehicle 4 at 10.
// Numbers outside the table get kOtherMaxLevel.
constexpr std::array<int, 5> kMaxLevels{4, 4, 5, 10, 10};
constexpr int kOtherMaxLevel = 6;
constexpr int kStages = 4;
// Above this saved level the hint stays away.
constexpr int kHintUpToLevel = 9;
constexpr int kUpgrade = 1, kBuy = 2;
constexpr float kSoundVolume = 0.5f;
constexpr int kLockedVehicles[] = {2, 3, 4};
constexpr int kResetVehicles = 4;

void write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// An unsaved level counts as the first.
int savedLevel(int vehicle) {
    return std::max(ReturnInfo::E3getInt(keys::vehicleLevel(vehicle), 0), 1);
}

int balance() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->getCoinNumber() : 0;
}

std::string upgradeBuyCaption(int which) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass) return {};
    return std::string(hub->languagechangeclass->UpgradeBuyTranslate(hub->returnLanguage(), which));
}

std::string levelCaption(int level) {
    return "lvl." + std::to_string(level);
}
} // namespace

int VehicleUpgradeLogic::returnVehicleMaxLevel(int vehicle) {
    return vehicle >= 1 && vehicle <= static_cast<int>(kMaxLevels.size()) ? kMaxLevels[vehicle - 1]
                                                                          : kOtherMaxLevel;
}

int VehicleUpgradeLogic::activeVehicle() const {
    BetweenScenesSave* between = BetweenScenesSave::Instance();
    const int n = between ? between->ActiveVehicle : 0;
    // A missing BetweenScenesSave and a stored 0 both come out as vehicle 1.
    return n == 0 ? 1 : n;
}

bool VehicleUpgradeLogic::owned(int vehicle) const {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Vehicle 1 counts as owned without asking the hub, so it is never offered for sale.
    return vehicle == 1 || (hub && hub->isVehicleUnlocked(vehicle) != 0);
}

int VehicleUpgradeLogic::chargeNow(int vehicle, int level) const {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return 0;
    // The level matters only for an owned vehicle; the purchase price depends on the vehicle
    // alone.
    return owned(vehicle) ? hub->getUpgradeCostVehicle(level, vehicle) : hub->getBuyVehicleCost(vehicle);
}

void VehicleUpgradeLogic::start() {
    const int n = activeVehicle();
    currentVehicleLevel = savedLevel(n);
    showCoins(balance());
    setUpgradeCost();
    maxUpgradeReached(currentVehicleLevel >= returnVehicleMaxLevel(n));
}

void VehicleUpgradeLogic::onEnable() {
    const int n = activeVehicle();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && savedLevel(n) <= kHintUpToLevel &&
        balance() >= hub->getUpgradeCostVehicle(currentVehicleLevel, n))
        objectSwitch::show(youCanUpgrade);
}

void VehicleUpgradeLogic::showLevel(int level) {
    write(vehicleLevelText, levelCaption(level));
}

void VehicleUpgradeLogic::showCoins(int coins) {
    // A copy of the number on show. upgradeOnClick does not consult it but lets coinHandler decide
    // whether the coins suffice.
    moneyHave = coins;
    write(moneyHaveTextA, std::to_string(coins));
}

void VehicleUpgradeLogic::setUpgradeCost() {
    const int n = activeVehicle();
    const int level = savedLevel(n);
    if (owned(n)) {
        showLevel(level);
        write(textBtnUpgradeBuy, upgradeBuyCaption(kUpgrade));
    } else {
        write(vehicleLevelText, ":)");
        write(textBtnUpgradeBuy, upgradeBuyCaption(kBuy));
    }
    write(textUpgradeCost, std::to_string(chargeNow(n, level)));
}

void VehicleUpgradeLogic::maxUpgradeReached(bool reached) {
    if (textUpgradeCost) textUpgradeCost->gameObject().setActive(!reached);
    if (reached) {
        write(textBtnUpgradeBuy, "Max!");
        write(vehicleLevelText, "MAX.lvl!");
        return;
    }
    const int n = activeVehicle();
    // A vehicle not yet owned keeps the buy caption and the ":)" that setUpgradeCost wrote; going
    // on would label it as an upgrade.
    if (!owned(n)) return;
    write(textBtnUpgradeBuy, upgradeBuyCaption(kUpgrade));
    showLevel(savedLevel(n));
}

void VehicleUpgradeLogic::showStage(int vehicle, int level) {
    if (vehicle < 1 || vehicle > kVehicles || !lobbyVehicles[vehicle - 1]) return;
    engine::Transform& body = lobbyVehicles[vehicle - 1]->transform();
    // The children of a vehicle object are its looks by level: levels 1 to 4 show children 0 to 3,
    // and anything higher stays on the last, so level 7 clamps to 4 and shows child 3.
    const size_t stage = static_cast<size_t>(std::clamp(level, 1, kStages) - 1);
    for (size_t i = 0; i < body.childCount(); ++i)
        body.getChild(i)->gameObject().setActive(false);
    engine::Transform* shown = body.getChild(stage);
    // With too few children for this stage, all of them stay switched off.
    if (!shown) return;
    shown->gameObject().setActive(true);
    if (auto* rider = shown->gameObject().getComponentInChildren<setDogWalkOnStart>())
        rider->callThisOnChange();
}

void VehicleUpgradeLogic::VehicleSetLevelAndStuff() {
    VehicleSetLevelAndStuffYes(activeVehicle());
}

void VehicleUpgradeLogic::VehicleSetLevelAndStuffYes(int vehicle) {
    currentVehicleLevel = savedLevel(vehicle);
    showLevel(currentVehicleLevel);
    showStage(vehicle, currentVehicleLevel);
    setUpgradeCost();
    // Has to come last, since at the top level it replaces the captions and hides the price that
    // setUpgradeCost has just written.
    maxUpgradeReached(currentVehicleLevel >= returnVehicleMaxLevel(vehicle));
}

void VehicleUpgradeLogic::upgradeOnClick() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const int n = activeVehicle();
    const int level = savedLevel(n);
    objectSwitch::show(upgradeFx);
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->playOneShotSfx(sfx::positiveA, kSoundVolume);
    // Tested ahead of the charge, so a press at the top level costs nothing: vehicle 3 at level 5
    // stops here.
    if (owned(n) && level >= returnVehicleMaxLevel(n)) {
        maxUpgradeReached(true);
        objectSwitch::show(maxLevelVehicle);
        return;
    }
    // The balance is tested against what this press charges, at the level saved now.
    if (!hub->coinHandler("-", chargeNow(n, level))) {
        // A refused charge leaves before the level or the ownership is touched.
        objectSwitch::show(coinBuy);
        return;
    }
    // Ownership has not changed since the price was worked out, so an upgrade price leads to a
    // higher level, 2 becoming 3, and a purchase price leads to the unlocking below.
    if (owned(n)) {
        ReturnInfo::E3saveInt(keys::vehicleLevel(n), level + 1);
        VehicleSetLevelAndStuff();
    } else {
        hub->setVehicleUnlocked(n);
        objectSwitch::hide(LockedText);
        objectSwitch::show(PlayButton);
        // Runs after the unlocking so that owned now answers true and the button turns from the
        // purchase to the first upgrade with its price.
        setUpgradeCost();
        maxUpgradeReached(false);
    }
    hub->setHasSavedSomethingNewForServer();
    // Read from the hub again, because the charge has changed the balance since the last display.
    showCoins(balance());
}

void VehicleUpgradeLogic::resetAllVehicleStats() {
    write(moneyHaveTextA, std::to_string(MoneyStartValue));
    // Puts vehicles 1 to 4 back to level 1. The locking below starts at 2, as owned accepts
    // vehicle 1 regardless of any lock.
    for (int v = 1; v <= kResetVehicles; ++v)
        ReturnInfo::E3saveInt(keys::vehicleLevel(v), 1);
    if (ReturnInfo* hub = ReturnInfo::Instance())
        for (int v : kLockedVehicles)
            hub->setVehicleLocked(v);
    showLevel(1);
}

} // namespace paw
