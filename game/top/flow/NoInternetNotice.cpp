/*
 * Writes the notice in the player's language once at start, leaving the scene's own text when the
 * hub or its texts are absent.
 */
#include "game/top/flow/NoInternetNotice.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

void NoInternetNotice::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (textHolder && hub && hub->languageClassExtra)
        textHolder->setText(
            std::string(hub->languageClassExtra->internetFullFunction(hub->returnLanguage())));
}

} // namespace paw
