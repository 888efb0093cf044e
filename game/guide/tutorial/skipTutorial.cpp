/*
 * Labels the skip window's two buttons in the player's language and handles their presses.
 * Cancelling destroys just this window and the tutorial goes on.
 */
#include "game/guide/tutorial/skipTutorial.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

namespace paw {

void skipTutorial::start() {
    const auto* texts = guideTexts::change();
    if (!texts) return;
    const std::string lang = guideTexts::language();
    if (SkipTxt) SkipTxt->setText(std::string(texts->yesNo(lang, 0)));
    if (CancelTxt) CancelTxt->setText(std::string(texts->yesNo(lang, 1)));
}

void skipTutorial::onSkipBtn() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global) return;
    zaruTalksMain& zaru = global->zaruScriptGet();
    // The skip button and this window are removed first, so neither can be pressed again while
    // skipTutorialLogic ends the tutorial.
    zaru.deleteSkipBtn();
    zaru.deleteConfirmSkipWindow();
    zaru.startTutorialGet().skipTutorialLogic();
}

void skipTutorial::onCancelBtn() {
    world().destroy(gameObject());
}

} // namespace paw
