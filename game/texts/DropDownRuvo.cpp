/*
 * Shows the language in force and turns a picked number into a saved language code. Names and
 * codes are matched by position alone, so languageNames and languages::all must keep the same
 * order.
 */
#include "game/texts/DropDownRuvo.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void DropDownRuvo::start() {
    setCorrectDefaultLanguage();
}

void DropDownRuvo::setCorrectDefaultLanguage() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) languageIs = hub->returnLanguage();
    // Any other code plays in English.
    const std::size_t shown = languageIndex(languageIs).value_or(0);
    if (engine::Text* label = currentLanguageText.get()) label->setText(std::string(languageNames[shown]));
}

void DropDownRuvo::onCLickDo() {
    // The count flips between 0, hidden, and 1, shown. It starts at 0, so the list must start
    // hidden for the first click to have an effect.
    clickCount = clickCount == 0 ? 1 : 0;
    if (engine::GameObject* list = onClickShowEnable.get()) list->setActive(clickCount == 1);
}

void DropDownRuvo::changeLanguage(int choice) {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Choices count from 1 and the array from 0: choice 3 takes all[2], "FRANCE". Without the
    // range test 0 or 5 would read outside the four codes.
    if (hub && choice >= 1 && choice <= static_cast<int>(languages::all.size())) {
        const std::string_view code = languages::all[static_cast<std::size_t>(choice - 1)];
        hub->saveDefaultLanguage(code);
        spdlog::info("DropDownRuvo.changeLanguage: the game now plays in {}", code);
    }
    reloadHome();
}

// Behind the loading overlay, like every change of scene.
void DropDownRuvo::reloadHome() {
    if (GameManager* manager = GameManager::Instance())
        manager->goToScene(static_cast<int>(GameManager::sceneName::MainActivity));
}

} // namespace paw
