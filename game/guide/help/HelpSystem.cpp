/*
 * Shows a help line picked by number, reading the player's language afresh at each request.
 */
#include "game/guide/help/HelpSystem.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/guide/GuideTexts.hpp"

namespace paw {

void HelpSystem::start() {
    lang = guideTexts::language();
}

void HelpSystem::showHelp(int what) {
    lang = guideTexts::language();
    ReturnInfo* info = ReturnInfo::Instance();
    const int line = info && info->isLightOn() == 1 ? what : lightsOffLine;
    if (!textHelp) return;
    if (const auto* texts = guideTexts::extra())
        textHelp->setText(std::string(texts->petHelpSystem(lang, line)));
    textHelp->gameObject().setActive(true);
}

} // namespace paw
