/*
 * Forwards each press and release without looking at the event's details; with no
 * dogChoiceBreedLogic set, both are ignored.
 */
#include "game/pet/breed/onDogPointerLogic.hpp"

#include "game/pet/breed/DogChoiceBreedLogic.hpp"

namespace paw {

void onDogPointerLogic::onPointerDown(const engine::PointerEvent&) {
    if (dogChoiceBreedLogic) dogChoiceBreedLogic->onScroolPointerDown();
}

void onDogPointerLogic::onPointerUp(const engine::PointerEvent&) {
    if (dogChoiceBreedLogic) dogChoiceBreedLogic->onScroolPointerUp();
}

} // namespace paw
