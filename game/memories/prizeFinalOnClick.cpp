/*
 * Answers a tap on the final prize. The start step reads language, level and breed and puts
 * together the sentence with the levels left. A tap reads the level again to pick the branch:
 * below the final level that sentence is shown, and from it on one breed gets a text about a
 * second pet while the others have the rainbow object switched off.
 */
#include "game/memories/prizeFinalOnClick.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

namespace {
constexpr std::string_view kRainbow = "RainbowAnimation";
constexpr int kTextsAwayA = 1, kTextsAwayB = 2, kTextsHint = 3, kTextsSecondPet = 4;

LanguageChangeClass* texts() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->languagechangeclass.get() : nullptr;
}
} // namespace

void prizeFinalOnClick::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("infoAboutPrize", infoAboutPrize);
    needs.need("infoText", infoText);
}

void prizeFinalOnClick::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    getLanguage = info->returnLanguage();
    // The texts are looked up by language, so an empty one is replaced before the first lookup.
    if (getLanguage.empty()) getLanguage = "USA";
    currentLevel = info->currentLevelGet();
    breed = ReturnInfo::getBreed;
    // With a final level of 30 and a current level of 27 the number in the sentence is 3. Without
    // the texts it stays empty.
    if (LanguageChangeClass* t = texts())
        textToSet = std::string(t->levelsaway(kTextsAwayA, getLanguage)) + " " +
                    std::to_string(nodeLogicNewLevel::finalLevel - currentLevel) +
                    std::string(t->levelsaway(kTextsAwayB, getLanguage)) + " " +
                    std::string(t->levelsaway(kTextsHint, getLanguage));
}

void prizeFinalOnClick::onClickPrizeFinalDo() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (info) currentLevel = info->currentLevelGet();
    if (currentLevel < nodeLogicNewLevel::finalLevel) {
        showPanel(textToSet);
        return;
    }
    if (breed == breeds::borderCollie) {
        if (LanguageChangeClass* t = texts())
            showPanel(std::string(t->levelsaway(kTextsSecondPet, getLanguage)));
        return;
    }
    // Reached only from the final level on, with another breed; if no object has that name, the
    // tap does nothing.
    if (engine::GameObject* rainbow = world().find(kRainbow)) rainbow->setActive(false);
}

void prizeFinalOnClick::showPanel(const std::string& text) {
    infoText->setText(text);
    infoAboutPrize->setActive(true);
    if (auto* animator = infoAboutPrize->getComponent<engine::Animator>()) animator->setTrigger("In");
}

} // namespace paw
