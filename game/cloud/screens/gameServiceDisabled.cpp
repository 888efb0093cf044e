/*
 * Fills and shows a notice about the game service. The backing object is switched on at every
 * enabling, while the texts are written in start, in the language the hub reports then. Closing
 * deactivates the notice's own object.
 */
#include "game/cloud/screens/gameServiceDisabled.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void gameServiceDisabled::onEnable() {
    if (backObj) backObj->setActive(true);
}

void gameServiceDisabled::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or its texts the fields keep what the scene gave them.
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    if (mainText) mainText->setText(std::string(hub->languageClassExtra->pleaseEnableGameService(language)));
    if (secondText)
        secondText->setText(std::string(hub->languageClassExtra->gameServiceDisabledInfo(language)));
}

void gameServiceDisabled::callOnCloseInfo() {
    gameObject().setActive(false);
}

void gameServiceDisabled::openUrlToVideo() {
    device::openLink(webLinks::gameServiceHelpVideo);
}

} // namespace paw
