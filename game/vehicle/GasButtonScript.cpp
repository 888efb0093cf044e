/*
 * Passes pedal presses to the active vehicle's drive and plays the engine sounds in order. A press
 * plays the start sound, update follows it with the loop, and a release stops both before the end
 * sound. Without a target the sounds still play.
 */
#include "game/vehicle/GasButtonScript.hpp"

#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
bool playing(const engine::Ref<platform::AudioSourceComponent>& sound) {
    return sound && sound->isPlaying();
}
} // namespace

void GasButtonScript::start() {
    if (vehicleValues) target = activeDrive(vehicles, *vehicleValues);
}

void GasButtonScript::onPointerDown(const engine::PointerEvent&) {
    pressed_ = true;
    loopStarted_ = false;
    if (target) target->MoveForwardOnButtonDown();
    if (startSound && !startSound->isPlaying()) startSound->play();
}

void GasButtonScript::update() {
    // The loop waits for the start sound to finish, and loopStarted_ limits it to one start per
    // press.
    if (!pressed_ || loopStarted_ || playing(startSound) || playing(loopSound)) return;
    loopStarted_ = true;
    if (loopSound) loopSound->play();
}

void GasButtonScript::onPointerUp(const engine::PointerEvent&) {
    pressed_ = false;
    if (target) target->OnForwardButtonExit();
    for (const auto* sound : {&loopSound, &endSound, &startSound})
        if (*sound) (*sound)->stop();
    if (endSound) endSound->play();
}

} // namespace paw
