/*
 * Writes the failure text in the player's language once at start, and leaves the label as it is
 * when the label, the hub or its texts are missing.
 */
#include "game/cloud/links/onFailLinkLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

void onFailLinkLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!textFailed || !hub || !hub->languageClassExtra) return;
    textFailed->setText(std::string(hub->languageClassExtra->somethingWentWrong(hub->returnLanguage())));
}

} // namespace paw
