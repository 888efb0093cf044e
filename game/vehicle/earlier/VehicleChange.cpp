/*
 * Steps through the vehicles by number: a click changes CurrentVehicle, sets the slide flags on
 * the animator of the one leaving, activates the one arriving and updates the number and the arrow
 * buttons. start() must run first, because it records the resting place that later clicks use.
 */
#include "game/vehicle/earlier/VehicleChange.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

#include <string>

namespace paw {

namespace {
engine::Animator* animatorOf(engine::GameObject* o) {
    return o ? o->getComponent<engine::Animator>() : nullptr;
}
} // namespace

engine::GameObject* VehicleChange::vehicle(int n) const {
    return n >= 1 && n <= vehicles ? Vehicle[static_cast<size_t>(n - 1)].get() : nullptr;
}

// Both flags are written together, so setting one direction clears the other.
void VehicleChange::setBools(int n, bool right, bool left) {
    if (auto* animator = animatorOf(vehicle(n))) {
        animator->setBool("GoRightB", right);
        animator->setBool("GoLeftB", left);
    }
}

void VehicleChange::showNumber(int n) {
    if (vehicleText) vehicleText->setText(std::to_string(n));
}

void VehicleChange::start() {
    CurrentVehicle = 1;
    if (engine::GameObject* first = vehicle(1)) {
        first->setActive(true);
        firstPosition = first->transform().position();
    }
    objectSwitch::hide(leftButton);
}

void VehicleChange::ClickRightButton() {
    const int k = ++CurrentVehicle;
    if (k == 1) {
        if (engine::GameObject* first = vehicle(1)) first->transform().setPosition(firstPosition);
        return;
    }
    if (k > vehicles) return;
    // From 1 to 2, vehicle 1 slides left, vehicle 2 is activated, the number becomes 2 and the
    // left button appears, as there is now something to go back to.
    setBools(k - 1, false, true);
    if (engine::GameObject* shown = vehicle(k)) shown->setActive(true);
    showNumber(k);
    if (k == 2) objectSwitch::show(leftButton);
    if (k == vehicles) objectSwitch::hide(rightButton);
}

void VehicleChange::ClickLeftButton() {
    if (CurrentVehicle <= 1) {
        objectSwitch::hide(leftButton);
        return;
    }
    const int k = --CurrentVehicle;
    if (k == 1) {
        objectSwitch::hide(leftButton);
        engine::GameObject* first = vehicle(1);
        // If the first vehicle is still active, the second is hidden at once and StopIt is set,
        // with no slide; otherwise the general path below brings the first back.
        if (first && first->activeSelf()) {
            if (engine::GameObject* second = vehicle(2)) second->setActive(false);
            if (auto* animator = animatorOf(first)) animator->setBool("StopIt", true);
            showNumber(k);
            return;
        }
    }
    // From 3 to 2, vehicle 2 is activated at the recorded place and vehicle 3 slides right.
    if (engine::GameObject* shown = vehicle(k)) {
        shown->setActive(true);
        shown->transform().setPosition(firstPosition);
    }
    setBools(k + 1, true, false);
    showNumber(k);
    // Reaching 3 from the right means 4 was showing, where the right button is hidden.
    if (k == 3) objectSwitch::show(rightButton);
}

void VehicleChange::update() {
    const engine::Input& input = world().input();
    // With both keys held the second call overwrites the first, so right wins.
    if (input.getKey("left")) setBools(1, false, true);
    if (input.getKey("right")) setBools(1, true, false);
}

void VehicleChange::onTestControl() {
    auto* animator = animatorOf(vehicle(1));
    if (!animator) return;
    animator->setEnabled(false);
    animator->setEnabled(true);
    animator->setTrigger("GoRight");
}

} // namespace paw
