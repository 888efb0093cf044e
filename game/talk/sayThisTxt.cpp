/*
 * Shows the hint with the next phrase at each enabling, the number running 1, 2, 3 and back to 1;
 * it moves on even when the texts cannot be fetched.
 */
#include "game/talk/sayThisTxt.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void sayThisTxt::onEnable() {
    if (++countSave > phrases) countSave = 1;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const std::string lang = hub->returnLanguage();
    trySayingTxt->setText(std::string(hub->languageClassExtra->trySayingHint(lang)));
    wordTxt->setText(std::string(hub->languageClassExtra->trySayingHintWORD(lang, countSave)));
}

} // namespace paw
