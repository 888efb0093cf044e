/*
 * Ends crane rounds and runs the fuel round that can follow. In the main activity, running out of
 * tries leads first to a round of rocks and fuel cans and later to an ad offer;
 * goBackToMainActivitySetup then hands over the reward and destroys the crane. In the cup game,
 * stopCraneGameCupGame passes the prize to the barrel and only deactivates the crane. Both endings
 * read haveReward, rewardIdPass and rewardQuantityPass, so these must be settled before the stop.
 */
#include "game/minigames/boxBuilderGame.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/crane/crateFab.hpp"
#include "game/minigames/crane/sendHoldCrate.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

namespace {
constexpr int kFuelTries = 3;
constexpr int kRocksBeforeCan = 4;
constexpr int kHomeScene = 3;
constexpr int kRetryOfferText = 3, kYesText = 3, kNoText = 4;
constexpr float kDeactivateDelay = 1;
} // namespace

void boxBuilderGame::stopCraneMainActivity() {
    ReturnInfo::E3saveInt(keys::clawGamePlay, 0);
    cancelInvoke("spawnItem");
    // The flag is set in startFuelGetGame, so the first time through starts the fuel round and a
    // later one shows the offer.
    if (fuelGameTried)
        showWatchAddWindow();
    else
        restartTimer("startFuelGetGame", stopDelay, &boxBuilderGame::startFuelGetGame);
}

void boxBuilderGame::destroyTheseSpawns() {
    engine::Transform& parent = spawnItems->transform();
    // Walks the indices forward while destroying, which relies on destroy leaving the child in the
    // list until after the loop; if it were removed at once, every second spawn would be skipped.
    for (size_t i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& spawn = parent.getChild(i)->gameObject();
        puffAt(spawn);
        world().destroy(spawn);
    }
}

void boxBuilderGame::startFuelGetGame() {
    destroyTheseSpawns();
    maxNumberOfTries = kFuelTries;
    numberOfTries = 0;
    tryTimesText->setText(std::to_string(kFuelTries) + "x");
    setFuelSlider(0);
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && hub->languageClassExtra)
        floatingText(std::string(hub->languageClassExtra->outOfFuel(hub->returnLanguage())), 3, 1.5f, 1.5f,
                     2);
    fuelGameTried = true;
    armClaw();
    // The normal belt timer is stopped before the fuel timer starts, as both spawn at the same
    // point. The delay of 0 brings the first can without a wait.
    cancelInvoke("spawnItem");
    restartRepeating("spawnFuelGameItem", 0, fuelSpawnTime, &boxBuilderGame::spawnFuelGameItem);
}

void boxBuilderGame::spawnFuelGameItem() {
    const int k = engine::Random::range(0, fuelIndex + 1);
    engine::GameObject* spawn = nullptr;
    // A can comes by chance one time in three with fuelIndex 2, or by force after four rocks. A
    // can by chance leaves the count alone: after two rocks, a can and two more rocks, the next
    // spawn is a can for certain.
    if (countRocks != kRocksBeforeCan && k != fuelIndex) {
        ++countRocks;
        if (rock) {
            spawn = &world().instantiate(rock);
            // The draw gives 0 to 7, so rocks measure 0.2 to 0.55.
            const float size = 0.2f + 0.05f * static_cast<float>(engine::Random::range(0, 8));
            spawn->transform().setLocalScale({size, size, 1});
        }
    } else {
        if (countRocks == kRocksBeforeCan) countRocks = 0;
        if (fuel) {
            spawn = &world().instantiate(fuel);
            struct Can {
                int tries;
                float scale;
            };
            const Can cans[] = {{1, fuelScale1x}, {3, fuelScale3x}, {5, fuelScale5x}};
            // One, three or five tries with equal odds; the number travels with the can as its
            // crate value, and fuelID marks it as fuel.
            const Can can = cans[engine::Random::range(0, 3)];
            spawn->transform().setLocalScale({can.scale, can.scale, 1});
            if (auto* value = spawn->getComponent<paw::crateFab>()) {
                value->setCrateValues(can.tries);
                value->setItemValues(crateFab::fuelID);
            }
        }
    }
    // Without a template nothing is spawned and the item count stays, although the rock count has
    // already moved on.
    if (!spawn) return;
    ++genereatedItemsCount;
    makeSpawn(*spawn);
}

void boxBuilderGame::showWatchAddWindow() {
    // The fuel round is over: its cans stop coming and the belt clears under the offer.
    cancelInvoke("spawnFuelGameItem");
    destroyTheseSpawns();
    TryAgainAd_NOFF->setActive(true);
    ReturnInfo* hub = ReturnInfo::Instance();
    // The window is already open at this point, so without texts it shows the labels it came with.
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    const auto& texts = *hub->languageClassExtra;
    watchAdText->setText(std::string(texts.doyouwanttowatch(language, kRetryOfferText)));
    if (yesText) yesText->setText(std::string(texts.deleteAllData(language, kYesText)));
    if (noText) noText->setText(std::string(texts.deleteAllData(language, kNoText)));
}

void boxBuilderGame::onYesWatchAdd() {
    if (!ReturnInfo::checkForInternet()) {
        // The notice is created once and kept; later attempts only switch its first child on
        // again. The offer stays open, so the player can retry.
        if (!noInternetShow && noInternetFab && UI_Canvas) {
            noInternetShow = &world().instantiate(noInternetFab, &UI_Canvas->transform());
            noInternetShow->transform().setLocalPosition({0, 0, 0});
            noInternetShow->transform().setLocalScale({1, 1, 1});
        }
        if (noInternetShow && noInternetShow->transform().childCount() > 0)
            noInternetShow->transform().getChild(0)->gameObject().setActive(true);
        return;
    }
    engine::GameObject* games = world().find(CancelMiniGames::objectName);
    auto* stopper = games ? games->getComponent<CancelMiniGames>() : nullptr;
    auto* offer = stopper && stopper->WatchAnAdd_NOFF
                      ? stopper->WatchAnAdd_NOFF->getComponent<SnackAddWatchLogic>()
                      : nullptr;
    if (offer) offer->onYesButtonClickCrane();
}

void boxBuilderGame::onClickStopGame() {
    // Must come before the endings: stopCraneGameCupGame schedules its own delayed deactivation,
    // which a later cancelInvoke would drop.
    stopAllSequences();
    cancelInvoke();
    if (gameIDget == cupgame)
        stopCraneGameCupGame();
    else
        goBackToMainActivitySetup();
    // Runs after the crane may have been destroyed, so it uses no member of this object.
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

void boxBuilderGame::goBackToMainActivitySetup() {
    ReturnInfo::E3saveInt(keys::clawGamePlay, 0);
    cancelInvoke("spawnItem");
    engine::GameObject* games = world().find(CancelMiniGames::objectName);
    if (games) {
        // The reward is handed over as id and quantity, so the object on the claw is no longer
        // needed.
        if (haveReward) destroyHeldCrate(false);
        if (auto* stopper = games->getComponent<CancelMiniGames>())
            stopper->stopCraneGame(rewardIdPass, rewardQuantityPass, haveReward);
    } else if (GameManager* manager = GameManager::Instance()) {
        manager->goToScene(kHomeScene);
    }
    pickUpBtnSetClickable(true);
    cancelInvoke();
    world().destroy(gameObject());
}

void boxBuilderGame::stopCraneGameCupGame() {
    cancelInvoke("spawnItem");
    engine::GameObject* logic = world().find(cupGameLogic::objectName);
    auto* cup = logic ? logic->getComponent<cupGameLogic>() : nullptr;
    if (cup) {
        // Three outcomes: no prize may bring an ad, an item falls into the barrel as the object
        // itself, and coins are passed as a number while their crate is destroyed.
        if (!haveReward) {
            showAddOnFailedCupGameCrane();
        } else if (rewardIdPass != 0 && rewardIdPass != 1) {
            setFingerColliders(false);
            if (engine::GameObject* held = sendHoldCrateS->crateObjectGet())
                cup->dropItemFromCrainIntoBarrel(held);
        } else {
            cup->dropCoinsFromCrainIntoBarrel(rewardQuantityPass);
            destroyHeldCrate(false);
        }
        cup->stopCraneGame();
    } else if (GameManager* manager = GameManager::Instance()) {
        manager->goToScene(kHomeScene);
    }
    // The crane stays for one more second and is then switched off, not destroyed, so its fields,
    // such as interstitialShowCount, carry over to the next cup game.
    invoke("deactivateObject", kDeactivateDelay, [this] {
        pickUpBtnSetClickable(true);
        gameObject().setActive(false);
    });
}

void boxBuilderGame::showAddOnFailedCupGameCrane() {
    // The first failure finds 0 and only counts; the second finds 1, resets the count and shows
    // the ad when there is internet.
    const int before = interstitialShowCount++;
    if (before != 1 || !ReturnInfo::checkForInternet()) return;
    interstitialShowCount = 0;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showInterstitialAd("crane_game_failed", false);
}

} // namespace paw
