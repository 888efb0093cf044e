/*
 * Makes the toy follow the pointer while it is held.
 */
#include "game/pet/toys/onTouchUFO.hpp"

#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

void onTouchUFO::fixedUpdate() {
    if (isBeingHeld) toyDrag::follow(rigidy.get(), cam.get(), mousePos);
}

} // namespace paw
