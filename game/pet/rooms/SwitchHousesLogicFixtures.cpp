/*
 * Toggles the bedroom fan, the bathroom water and the kitchen pot on a tap, and can switch them
 * off without touching the remembered flags. A tap reads the fixture's real state from its sound
 * component, flips it and stores the result in the matching ON flag. The room set-ups read those
 * flags and call the Off methods when a fixture should be still.
 */
#include "game/pet/rooms/SwitchHousesLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
platform::AudioSourceComponent* soundOf(engine::GameObject* fixture) {
    return fixture ? fixture->getComponent<platform::AudioSourceComponent>() : nullptr;
}

// The sound and the running animation follow the fixture's state.
void setRunning(engine::GameObject& fixture, bool on) {
    if (auto* sound = soundOf(&fixture)) sound->setEnabled(on);
    if (auto* animator = fixture.getComponent<engine::Animator>()) {
        // The opposite trigger is cleared first, so that one still pending from a quick earlier
        // tap cannot fire after the new one.
        animator->resetTrigger(on ? "stop" : "start");
        animator->setTrigger(on ? "start" : "stop");
    }
}

void setChildShown(engine::GameObject& fixture, size_t index, bool shown) {
    if (engine::Transform* child = fixture.transform().getChild(index)) child->gameObject().setActive(shown);
}

// A fixture without a sound component counts as stopped, so each tap on it asks for on again.
bool running(engine::GameObject& fixture) {
    auto* sound = soundOf(&fixture);
    return sound && sound->enabled();
}
} // namespace

void SwitchHousesLogic::onFanInteract() {
    if (!FanBedroom) return;
    fanBedroomON = !running(*FanBedroom);
    setRunning(*FanBedroom, fanBedroomON);
}

void SwitchHousesLogic::onBathroomWaterInteract() {
    if (!BathroomWaterFx) return;
    waterBathroomON = !running(*BathroomWaterFx);
    if (auto* sound = soundOf(BathroomWaterFx.get())) sound->setEnabled(waterBathroomON);
    setChildShown(*BathroomWaterFx, 0, waterBathroomON);
}

void SwitchHousesLogic::onKitchenPotInteract() {
    if (!KitchenCupFx) return;
    kitchenCupON = !running(*KitchenCupFx);
    setRunning(*KitchenCupFx, kitchenCupON);
    setChildShown(*KitchenCupFx, 1, kitchenCupON);
}

void SwitchHousesLogic::fanOff() {
    if (FanBedroom) setRunning(*FanBedroom, false);
}

void SwitchHousesLogic::waterOff() {
    if (!BathroomWaterFx) return;
    if (auto* sound = soundOf(BathroomWaterFx.get())) sound->setEnabled(false);
    setChildShown(*BathroomWaterFx, 0, false);
}

void SwitchHousesLogic::potOff() {
    if (!KitchenCupFx) return;
    setRunning(*KitchenCupFx, false);
    setChildShown(*KitchenCupFx, 1, false);
}

} // namespace paw
