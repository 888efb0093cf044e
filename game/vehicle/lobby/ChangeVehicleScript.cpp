/*
 * Steps through the five lobby vehicles and makes the shown one active at once, whether or not it
 * is owned. Opening the lobby starts from the saved preference; each arrow click then moves
 * CountVehicle by one, shows that vehicle and lets setLockedText choose between the play button
 * and the locked line.
 */
#include "game/vehicle/lobby/ChangeVehicleScript.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/vehicle/lobby/VehicleUpgradeLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr int kFirst = 1, kLast = 5;

int savedVehicle() {
    return device::preferences().getInt(ChangeVehicleScript::vehiclePref, kFirst);
}
} // namespace

void ChangeVehicleScript::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("upgrade", upgrade);
    needs.need("btnLeft", btnLeft);
    needs.need("btnRight", btnRight);
    needs.need("nameText", nameText);
    needs.need("PlayButton", PlayButton);
    needs.need("lockedVehicleText", lockedVehicleText);
}

void ChangeVehicleScript::onEnable() {
    objectSwitch::show(btnLeft);
    objectSwitch::show(btnRight);
    CountVehicle = savedVehicle();
    upgrade->VehicleSetLevelAndStuffYes(CountVehicle);
    ChangeVehicleLogic();
}

void ChangeVehicleScript::ChangeVehicleLogic() {
    CountVehicle = savedVehicle();
    showVehicle(CountVehicle);
}

void ChangeVehicleScript::rightClick() {
    showVehicle(++CountVehicle);
    setLockedText();
}

void ChangeVehicleScript::leftClick() {
    showVehicle(--CountVehicle);
    setLockedText();
}

void ChangeVehicleScript::showVehicle(int vehicle) {
    if (vehicle == 0) vehicle = kFirst;
    // A number outside 1 to 5 leaves the active vehicle, the objects and the arrows as they are,
    // and the previous name is written again.
    if (vehicle >= kFirst && vehicle <= kLast) {
        // Set for locked vehicles too, because VehicleUpgradeLogic prices and sells whichever
        // vehicle is active.
        if (BetweenScenesSave* between = BetweenScenesSave::Instance()) between->setActiveVehicle(vehicle);
        ReturnInfo* hub = ReturnInfo::Instance();
        if (hub && hub->languageClassExtra)
            NameV = std::string(hub->languageClassExtra->VehicleNames(vehicle));
        for (int v = kFirst; v <= kLast; ++v)
            if (const auto& object = lobbyVehicles[static_cast<size_t>(v - 1)])
                object->setActive(v == vehicle);
        // Hiding the arrow at either end is what keeps CountVehicle within 1 to 5, since the click
        // handlers step without a test of their own.
        btnLeft->setActive(vehicle != kFirst);
        btnRight->setActive(vehicle != kLast);
    }
    nameText->setText(NameV);
}

void ChangeVehicleScript::setLockedText() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // The first vehicle is playable even without a hub; the others need the hub to report them
    // unlocked.
    const bool playable = CountVehicle == kFirst || (hub && hub->isVehicleUnlocked(CountVehicle) != 0);
    PlayButton->setActive(playable);
    lockedVehicleText->setActive(!playable);
    if (auto* text = lockedVehicleText->getComponent<engine::Text>(); text && hub && hub->languageClassExtra)
        text->setText(std::string(hub->languageClassExtra->lockedTranslate(hub->returnLanguage())));
}

} // namespace paw
