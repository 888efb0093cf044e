/*
 * Refills the window each time it is enabled, the title and button from the language texts and the
 * body from the save file, so a new language or message shows at the next opening.
 */
#include "game/cloud/pages/LetsgetSocialLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>

namespace paw {

void LetsgetSocialLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("TitleText", TitleText);
    needs.need("contentText", contentText);
    needs.need("buttonMoreInfoText", buttonMoreInfoText);
}

void LetsgetSocialLogic::onEnable() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (info && info->languageClassExtra) {
        const std::string language = info->returnLanguage();
        if (TitleText) TitleText->setText(std::string(info->languageClassExtra->titleFreeStuff(language)));
        if (buttonMoreInfoText)
            buttonMoreInfoText->setText(std::string(info->languageClassExtra->clickForMoreInfo(language)));
    }
    // Stands outside the hub test, so the body is filled even without a hub or its texts. An empty
    // message gives way to noMessage.
    const std::string message = device::saveFile().loadString(messageKey);
    if (contentText) contentText->setText(message.empty() ? std::string(noMessage) : message);
}

} // namespace paw
