/*
 * Fills the window's label once at start, in the hub's current language; without the hub, its
 * texts or the label it changes nothing.
 */
#include "game/cloud/rewards/alreadyPlayed.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void alreadyPlayed::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra && sorryNewPlayersOnly)
        sorryNewPlayersOnly->setText(
            std::string(hub->languageClassExtra->onlyNewPlayers(hub->returnLanguage())));
}

} // namespace paw
