/*
 * Passes the bone and cat toy reactions on to callVideoScript, doing nothing when it is null.
 */
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void DogReactsToTalk::sayBoneReaction(int /*from*/) {
    if (callVideoScript) callVideoScript->boneReaction();
}

void DogReactsToTalk::sayCatReaction(int /*from*/) {
    if (callVideoScript) callVideoScript->catToyReaction();
}

} // namespace paw
