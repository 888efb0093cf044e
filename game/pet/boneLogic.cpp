/*
 * Passes a press on the bone to the pet's talk reactions.
 */
#include "game/pet/boneLogic.hpp"

#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void boneLogic::onclickBone() {
    if (dogReactsToTalk) dogReactsToTalk->sayBoneReaction(true);
}

} // namespace paw
