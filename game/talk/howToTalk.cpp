/*
 * Fills the notice's title and body once, at start, with the texts for the player's language;
 * without the hub or its texts both labels stay as they were.
 */
#include "game/talk/howToTalk.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void howToTalk::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const std::string lang = hub->returnLanguage();
    title->setText(std::string(hub->languageClassExtra->titleHowTalk(lang)));
    body->setText(std::string(hub->languageClassExtra->talkToYourPet(lang)));
}

} // namespace paw
