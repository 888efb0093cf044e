/*
 * Has the talk script prepare for listening whenever the panel is enabled.
 */
#include "game/talk/stopSpeechOnTrans.hpp"

#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void stopSpeechOnTrans::onEnable() {
    if (dogReactsToTalk) dogReactsToTalk->prepareEverythingForListening();
}

} // namespace paw
