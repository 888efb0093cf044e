#include "game/top/settings/onenableSetTTStxt.hpp"

#include "game/talk/speakerCrossPlatform.hpp"

namespace paw {

// Passes each enabling on to the speaker object, if one is set.
void onenableSetTTStxt::onEnable() {
    if (speakerCrossPlatform) speakerCrossPlatform->setVoiceTextsOnEnable();
}

} // namespace paw
