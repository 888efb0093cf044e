/*
 * Fills and runs the notice about the refused microphone. onEnable() brings up the back object at
 * each showing, while start() sets the texts once, in the language of that moment. Closing swaps
 * the notice for the write-instead object.
 */
#include "game/ads/device/permissionDeniedLog.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void permissionDeniedLog::onEnable() {
    if (enableBackObj) enableBackObj->setActive(true);
}

void permissionDeniedLog::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or its texts, the labels keep what the scene gave them.
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    if (mainTextInfo)
        mainTextInfo->setText(std::string(hub->languageClassExtra->deniedPermissions(language)));
    if (noPermTxt) noPermTxt->setText(std::string(hub->languageClassExtra->noPermissions(language)));
}

void permissionDeniedLog::callOnCloseInfo() {
    if (writeItCauseCantSpeak) writeItCauseCantSpeak->setActive(true);
    gameObject().setActive(false);
}

void permissionDeniedLog::openUrlToVideo() {
    device::openLink(webLinks::permissionsHelpVideo);
}

} // namespace paw
