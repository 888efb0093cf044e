/*
 * Plays the cup game's end screen as a timed sequence that begins each time the object is enabled.
 * Enabling fills in the coin text and sets four timers: confetti, stars, the question about
 * doubling the coins, and the buttons. The delays alone keep these steps in order, so changing one
 * can make them overlap. After a watched ad the game object pays out and, a little later, does its
 * own restart step.
 */
#include "game/minigames/EndLogicCup.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/cup/CupUi.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

using cupUi::setText;
using cupUi::shown;

namespace {
void showStar(engine::GameObject* star) {
    if (!star) return;
    star->setActive(true);
    if (auto* particles = star->getComponentInChildren<engine::ParticleSystem>()) particles->play();
}
} // namespace

void EndLogicCup::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("cupGameLogicS", cupGameLogicS);
    needs.need("textIntCoins", textIntCoins);
    needs.need("coinsGotText", coinsGotText);
    needs.need("buttonRestartNice", buttonRestartNice);
    needs.need("buttonWatchAd", buttonWatchAd);
    needs.need("Confettis", Confettis);
    needs.need("Star1", Star1);
    needs.need("Star2", Star2);
    needs.need("Star3", Star3);
}

void EndLogicCup::onEnable() {
    // The restart button stays hidden until buttonsGoIn, so the player can't leave through it
    // before the sequence has run.
    shown(buttonRestartNice.get(), false);
    shown(textEnableAgain.get(), true);
    if (BetweenScenesSave* between = BetweenScenesSave::Instance())
        between->decrementStatsInMiniGames(static_cast<int>(ReturnInfo::miniGameNames::cupGame));
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) language = hub->returnLanguage();
    const LanguageChangeClass* texts = hub ? hub->languagechangeclass.get() : nullptr;
    const int coins = cupGameLogicS ? cupGameLogicS->getCoinsLeft() : 0;
    if (texts)
        setText(textIntCoins.get(), std::string(texts->cupgameThisMuchCoins(language)) + "\n" + std::to_string(coins) + "x");
    invoke("startConfetti", confettiDelay, [this] { shown(Confettis.get(), true); });
    invoke("starAnimation", setStartStarsDelay, [this] { starAnimation(); });
    // The hub is looked up again when the timer fires, not kept from onEnable, and the text is
    // left as it is if the hub or its texts are gone by then.
    invoke("AskForWatchAdd", watchAdDelay, [this] {
        ReturnInfo* info = ReturnInfo::Instance();
        if (info && info->languagechangeclass)
            setText(coinsGotText.get(), std::string(info->languagechangeclass->doYouWantToDoubleCoinsCupGame(language)));
    });
    invoke("buttonsGoIn", buttonsDelay, [this] { buttonsGoIn(); });
}

void EndLogicCup::starAnimation() {
    showStar(Star1.get());
    if (giveThisManyStars >= 2) invoke("secondStar", delay1, [this] { showStar(Star2.get()); });
    if (giveThisManyStars >= 3) invoke("thirdStar", delay2, [this] { showStar(Star3.get()); });
}

void EndLogicCup::buttonsGoIn() {
    shown(buttonWatchAd.get(), true);
    cupUi::trigger(buttonWatchAd.get(), "in");
    shown(buttonRestartNice.get(), true);
    shown(makeChoice.get(), true);
}

// Pays at once and hides the restart button, so it can't be used during the 2 seconds before the
// game's own restart step.
void EndLogicCup::setCoinsTogetherAfterAds() {
    cupGameLogicS->giveRewardItemsInListOnWatchedAd();
    shown(buttonRestartNice.get(), false);
    invoke("delayedOutEndUi", watchedButtonsDelay, [this] { cupGameLogicS->restartButtonsWatchedAd(); });
}

} // namespace paw
