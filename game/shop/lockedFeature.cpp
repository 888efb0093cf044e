/*
 * Fills the window of a locked feature with its level and price, points a hand at the price and
 * sells the feature for coins. showWindowLockedFeatures stores featureID and onClickBuyWithCoins
 * charges for that id, so the window has to be filled before a purchase. A purchase takes the
 * coins, saves the feature's state and closes the window; for the talking feature it also switches
 * the voice on and restarts the scene.
 */
#include "game/shop/lockedFeature.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr engine::Vector3 kUnlockedTextAt{-12.5f, 6, 0};
constexpr float kHandOffsetX = 0.55f;
constexpr float kHandOffsetY = -1.45f;
constexpr float kSparkleTime = 3;

// The bonus toys open silently: the pet only explains its own features.
bool petExplains(int feature) {
    return feature != 14 && feature != 15 && feature != 18 && feature != 19;
}

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}
} // namespace

void lockedFeature::start() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) language = hub->returnLanguage();
}

void lockedFeature::showWindowLockedFeatures(int feature) {
    if (petExplains(feature) && dogReactsToTalkS) dogReactsToTalkS->sayFeatureUnlock(feature);
    featureID = feature;
    ReturnInfo* hub = ReturnInfo::Instance();
    const int level = ReturnInfo::featureUnlockLevelAt(feature);
    if (hub && hub->languageClassExtra) {
        const std::string now = hub->returnLanguage();
        const LanguageClassExtra& texts = *hub->languageClassExtra;
        setText(LockedText, std::string(texts.lockedFeatureTranslate(now, 1)));
        setText(ReachLvlTxt, std::string(texts.lockedFeatureTranslate(now, 2)) + std::to_string(level));
        setText(OrTxt, std::string(texts.lockedFeatureTranslate(now, 3)));
    }
    // Level and price come from static functions, so they are written even without a hub or its
    // translations.
    setText(lvlTxt, std::to_string(level));
    setText(coinsIntTxt, std::to_string(ReturnInfo::getFeatureUnlockCost(feature)) + "x");
    // Showing the window again within handDelay starts the wait afresh, so the hand comes half a
    // second after the latest showing.
    cancelInvoke("showHandHelperDelayed");
    invoke("showHandHelperDelayed", handDelay, [this] { showHandHelperDelayed(); });
}

void lockedFeature::showHandHelperDelayed() {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (!effects) return;
    engine::GameObject* price = coinsIntTxt ? &coinsIntTxt->gameObject() : nullptr;
    effects->showHandHelperIn(&gameObject(), price, false, 0, false, false, kHandOffsetX, kHandOffsetY);
    // The sparkle flies between two labels and is left out when either is absent; the hand above
    // does not depend on "LevelTxt".
    if (engine::GameObject* counter = world().find("LevelTxt"); counter && lvlTxt)
        effects->showAttentionSfx(1, &lvlTxt->transform(), &counter->transform(), kSparkleTime, true);
}

void lockedFeature::onClickBuyWithCoins() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // A feature that is already unlocked is not charged a second time.
    if (!hub || hub->isFeatureUnlocked(featureID)) return;
    const int price = ReturnInfo::getFeatureUnlockCost(featureID);
    // A balance equal to the price is enough: at a price of 50, 50 coins buy the feature and 49
    // lead to the offer of more coins.
    if (hub->getCoinNumber() < price) {
        hub->showBuyMoreCoinsMain();
        return;
    }
    hub->coinHandler("-", price);
    ReturnInfo::E3saveInt("featureState" + std::to_string(featureID), 1);
    if (lerpingGlobal* effects = lerpingGlobal::Instance(); effects && hub->languageClassExtra)
        effects->showText(std::string(hub->languageClassExtra->featureUnlocked(language)), 3, 13, 0.7f, 1.5f,
                          2, 2, 4, "", kUnlockedTextAt, false, 0, 1.5f);
    onClickCloseBtn();
    if (engine::GameObject* counter = world().find("CoinsAnimate"))
        if (auto* coins = counter->getComponent<coinAnimateGetCoinsLogic>()) coins->setCoinsTextSimple();
    // Only feature 4 goes further. Its switches are set and the preferences saved before the
    // restart is asked for, so the reloaded scene can start from the stored values.
    if (featureID != talking) return;
    hub->setVoiceOn(1);
    DogReactsToTalk::talkIsOn = true;
    ReturnInfo::E3saveInt("switchedOnce", 1);
    platform::PreferenceStore& prefs = device::preferences();
    prefs.setInt("turnedOn", 1);
    prefs.save();
    if (GameManager* manager = GameManager::Instance()) manager->restartCurrentScene(restartDelay);
}

void lockedFeature::onClickCloseBtn() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    if (animy) animy->setTrigger("out");
}

} // namespace paw
