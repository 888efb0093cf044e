/*
 * Turns a cat-toy press into the pet's reaction through DogReactsToTalk.
 */
#include "game/pet/catToyLogic.hpp"

#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void catToyLogic::onClickCatToy() {
    if (dogReactsToTalk) dogReactsToTalk->sayCatReaction(true);
}

} // namespace paw
