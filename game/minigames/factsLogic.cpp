/*
 * Fills the facts window each time it is enabled, from the last tapped node, the current language
 * and the breed, then nudges the rewards tutorial if that waits at this window.
 */
#include "game/minigames/factsLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <string>

namespace paw {

void factsLogic::onEnable() {
    nodeClicked = nodeLogic::nodeclicked;
    ReturnInfo* info = ReturnInfo::Instance();
    // Without a hub or its text tables, both labels keep what they showed before.
    if (LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr) {
        const std::string language = info->returnLanguage();
        const std::string& breed = ReturnInfo::getBreed;
        if (factsText) factsText->setText(std::string(texts->factsshow(language, breed, nodeClicked)));
        // Node 7 gives the translated title word, " #7", and the breed's name on a second line.
        if (titleText)
            titleText->setText(std::string(texts->factnaslovtran(language)) + " #" +
                               std::to_string(nodeClicked) + "\n" +
                               std::string(texts->translatedognames(breed, language)));
    }
    if (rewardsTutorial::runningAt({tutorialOpenStep})) rewardsTutorial::get()->tutorialPositions(0);
}

} // namespace paw
