/*
 * Has the pet say its line half a second after being enabled; enabling again cancels a pending
 * call, so the line is not doubled.
 */
#include "game/talk/saySuperPopularOnFocus.hpp"

#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void saySuperPopularOnFocus::onEnable() {
    cancelInvoke("sayPopular");
    invoke("sayPopular", sayDelay, [this] { sayPopular(); });
}

void saySuperPopularOnFocus::sayPopular() {
    cancelInvoke("sayPopular");
    dogReactsToTalk->saySuperPopular();
}

} // namespace paw
