/*
 * Turns a press into reverse drive and a release into its end, with sounds to match. The start
 * sound plays out before update begins the loop, and release stops the loop and plays the end
 * sound.
 */
#include "game/vehicle/BrakeScript.hpp"

#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
void playUnlessPlaying(const engine::Ref<platform::AudioSourceComponent>& sound) {
    if (sound && !sound->isPlaying()) sound->play();
}
} // namespace

void BrakeScript::start() {
    // Without the vehicle values target stays null, and the pedal then only makes its sounds.
    if (vehicleValues) target = activeDrive(vehicles, *vehicleValues);
}

void BrakeScript::onDownLogic() {
    pressed_ = true;
    playUnlessPlaying(brakeSound);
    playUnlessPlaying(startSound);
    if (target) target->ReverseMovementOnButtonDown();
}

void BrakeScript::update() {
    // Runs each frame while held, so the loop is also started again if it has stopped.
    if (!pressed_ || (startSound && startSound->isPlaying())) return;
    playUnlessPlaying(loopSound);
}

void BrakeScript::onUpLogic() {
    pressed_ = false;
    if (loopSound) loopSound->stop();
    playUnlessPlaying(endSound);
    if (target) target->OnReverseButtonExit();
}

} // namespace paw
