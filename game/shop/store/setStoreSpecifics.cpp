/*
 * Titles a store page once at start and passes its close and back buttons to the shared
 * StoreGeneralLogic. While the tutorial runs, back does nothing and close works at a single step,
 * which keeps the player on the guided path.
 */
#include "game/shop/store/setStoreSpecifics.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/ShopTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void setStoreSpecifics::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (dontChangeName || !setStoreTxt || !hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    // A top store gets the general shop title; other pages are looked up by category and
    // subcategory.
    setStoreTxt->setText(std::string(isTopStore ? texts.shopOfGoods(language)
                                                : texts.storeName(language, storeSelectName, storeSelectExtra)));
}

void setStoreSpecifics::onClickClose() {
    if (!storeGeneralS) return;
    if (!DogPlayLogic::tutorialRunning) {
        storeGeneralS->closeStoreEasy();
        return;
    }
    StartTutorial* tutorial = shop::tutorial();
    // At step 507 the store closes and the tutorial moves on to 508; at any other step the click
    // is ignored.
    if (!tutorial || tutorial->position != closingStep) return;
    storeGeneralS->closeStoreEasy();
    tutorial->tutorialPositions(closingStep + 1);
}

void setStoreSpecifics::onClickReturn() {
    if (!DogPlayLogic::tutorialRunning && storeGeneralS) storeGeneralS->goBackStoreEasy();
}

} // namespace paw
