/*
 * Runs the window that offers ways to earn coins: minigames, the crane or an ad. Both game buttons
 * first ask canOpenMiniGameAndChangeRoom, and a refusal gives a sound and a short text while the
 * window stays open. When allowed, they call the main buttons logic, send Zaru away, close this
 * window and the store, and stop running games. The ad button skips that check and hands over to
 * BuyCoinsMoney. Zaru is called in by onEnable and sent off again on the way out.
 */
#include "game/shop/store/EarnOrBuyCoins.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/store/BuyCoinsMoney.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

namespace {
constexpr float kZaruOffsetX = -8;
constexpr float kZaruOffsetY = -2.55f;
constexpr float kZaruSpeed = 0.5f;

// A missing object or one without an animator is passed over, so callers need not know which
// windows exist in the scene.
void outOn(engine::World& world, std::string_view name) {
    if (engine::GameObject* object = world.find(name))
        if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger("out");
}
} // namespace

// These are used without a null check further down, unlike the hub, the effects and objects found
// by name, which may be absent.
void EarnOrBuyCoins::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("animator", animator);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("cancelMiniGames", cancelMiniGames);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("earnTxt", earnTxt);
    needs.need("watchTxt", watchTxt);
    needs.need("buyCoinsMoneyS", buyCoinsMoneyS);
}

void EarnOrBuyCoins::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    language = hub->returnLanguage();
    // The language is kept even when the texts are missing; the two labels then stay as the scene
    // set them.
    if (!hub->languageClassExtra) return;
    earnTxt->setText(std::string(hub->languageClassExtra->buyOrEarn(language, 2)));
    watchTxt->setText(std::string(hub->languageClassExtra->buyOrEarn(language, 3)));
}

void EarnOrBuyCoins::onEnable() {
    // During the tutorial the window switches itself off again and returns before Zaru is moved or
    // speaks.
    if (DogPlayLogic::tutorialRunning) {
        gameObject().setActive(false);
        return;
    }
    lerpingGlobal* effects = lerpingGlobal::Instance();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!effects || !hub || !hub->languageClassExtra) return;
    zaruTalksMain& zaru = effects->zaruScriptGet();
    zaru.goToThisPositionWithOffsetTutorial(&gameObject(), kZaruOffsetX, kZaruOffsetY, kZaruSpeed);
    zaru.zaruSaySomething(std::string(hub->languageClassExtra->zaruSayCoinsGet(hub->returnLanguage())), 0);
}

// All four conditions must hold. With no hub the light counts as off, so the answer is no.
bool EarnOrBuyCoins::canOpenMiniGameAndChangeRoom() {
    ReturnInfo* hub = ReturnInfo::Instance();
    const bool lightOn = hub && hub->isLightOn() != 0;
    const bool event = randomEventsLogicS->randomEventRunning;
    const bool awake = dogPlayLogicS->isPetAwake();
    const bool welcome = dogPlayLogicS->isInWelcome();
    return lightOn && !event && awake && !welcome;
}

void EarnOrBuyCoins::hideAllOpenItems() {
    // The store is closed through its own logic, not by the "out" trigger, because closeStoreEasy
    // also refreshes the shelf's stock.
    if (engine::GameObject* store = world().find("BuyItemsGeneral"))
        if (auto* logic = store->getComponent<StoreGeneralLogic>()) logic->closeStoreEasy();
    outOn(world(), "BuyStuff_NOFF");
    outOn(world(), "Items_General_NOFF");
}

void EarnOrBuyCoins::stopAllGames() {
    cancelMiniGames->StopAllGames();
}

// Both the sound and the text go through lerpingGlobal, so without it the refusal is silent.
void EarnOrBuyCoins::refuse(bool busyText) {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (!effects) return;
    effects->playOneShotSfx("farty", 1);
    effects->showText(busyText ? "Your pet is busy!" : "Your pet is sleeping!", 3, 13, 0.7f, 1.5f, 2, 1, 5,
                      "", {0, 0, 0}, false, 0, 1.5f);
}

void EarnOrBuyCoins::onEarnCoinsClick() {
    if (!canOpenMiniGameAndChangeRoom()) {
        // The welcome is what selects the busy text here.
        refuse(dogPlayLogicS->isInWelcome());
        return;
    }
    if (engine::GameObject* buttons = world().find("ButtonsScript"))
        if (auto* hub = buttons->getComponent<MainButtonsLogic>()) hub->onEarnCoinsPlayGames();
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->zaruScriptGet().zaruGoOutAndDisable();
    animator->setTrigger("out");
    hideAllOpenItems();
    stopAllGames();
}

void EarnOrBuyCoins::onCranePlayClick() {
    if (!canOpenMiniGameAndChangeRoom()) {
        refuse(false);
        return;
    }
    // Games are stopped and the store closed before the main buttons logic is called, the reverse
    // of the order in onEarnCoinsClick.
    stopAllGames();
    hideAllOpenItems();
    if (engine::GameObject* buttons = world().find("ButtonsScript"))
        if (auto* hub = buttons->getComponent<MainButtonsLogic>()) hub->onPlayCraneCoinsPlayGames();
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->zaruScriptGet().zaruGoOutAndDisable();
    animator->setTrigger("out");
}

void EarnOrBuyCoins::onWatchAdsClick() {
    // The coin window is switched on before the click is passed to it; that click does nothing if
    // the window has no ad object set.
    buyCoinsMoneyS->gameObject().setActive(true);
    buyCoinsMoneyS->onWatchAddClick();
}

void EarnOrBuyCoins::moveZaruAway() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->moveZaruAwayIfActive();
}

// Plain closing needs no check of the pet and leaves the store and any running games alone.
void EarnOrBuyCoins::onClose() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->zaruScriptGet().zaruGoOutAndDisable();
    animator->setTrigger("out");
}

} // namespace paw
