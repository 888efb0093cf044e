/*
 * Fills the information panel from the hub in the current language. Each text is a translated
 * label joined with a value, apart from the title and the score label, which stand alone.
 */
#include "game/care/progress/statLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

namespace {
// The last level of the table; past it every level has the same span.
constexpr int kTopTableLevel = 20;

// A text left unset in the scene is skipped, so a panel may carry just some of the fields.
void put(const engine::Ref<engine::Text>& field, std::string text) {
    if (field) field->setText(std::move(text));
}
} // namespace

void statLogic::setStringsText() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or either language table the panel keeps its old texts.
    if (!hub || !hub->languageClassExtra || !hub->languagechangeclass) return;
    const std::string language = hub->returnLanguage();
    const LanguageClassExtra& extra = *hub->languageClassExtra;
    put(infoTitle, std::string(extra.buttoninfo(language)));
    // With 35 XP to go this is ": 35"; at level 20 the praise takes the number's place.
    const std::string toNext = hub->currentLevelGet() == kTopTableLevel
                                   ? ": BRAVO :)"
                                   : ": " + std::to_string(hub->calcXpToNextLevel());
    put(xpToNextLevel, std::string(extra.xplevelto(language)) + toNext);
    put(unlockedSecrets, std::string(hub->languagechangeclass->secretsunlocked(language)) + ": " +
                             std::to_string(hub->getSecretNumber()));
    put(PetsXpPoints, std::string(extra.currentxppoints(language)) + std::to_string(hub->getCurrentXpInt()));
    put(highScoreText, std::string(extra.scoretxt(language)));
}

} // namespace paw
