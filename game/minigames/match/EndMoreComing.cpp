/*
 * Fills the text once at start with the phrase in the player's language, leaving it unchanged when
 * the hub or its texts are absent.
 */
#include "game/minigames/match/EndMoreComing.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void EndMoreComing::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (textSet && hub && hub->languageClassExtra)
        textSet->setText(std::string(hub->languageClassExtra->endMoreComingMatchy(hub->returnLanguage())));
}

} // namespace paw
