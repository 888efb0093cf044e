/*
 * Opens the locked-feature window through the hub, as the game does, and checks its texts, the
 * pet's spoken line and a purchase with coins. The purchase test follows the whole effect: coins
 * taken, the unlock saved, voice preferences set and the home scene loaded again after a delay.
 * Each test gets its window from the one helper, which must run before the window's fields are
 * read.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/lockedFeature.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

struct Locked : ShopFixture {
    lockedFeature& window(int feature) {
        auto& hub = *world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
        hub.showLockedFeature(feature);
        // The frame lets the newly shown window fill its texts before a test reads them.
        game.frame();
        return *hub.LockedFeature_NOFF->getComponent<lockedFeature>();
    }
};

TEST_F(Locked, FeatureSevenTellsItsLevelAndPrice) {
    lockedFeature& w = window(7);
    EXPECT_EQ(w.ReachLvlTxt->text(), "Reach Level 7");
    EXPECT_EQ(w.coinsIntTxt->text(), "750x");
    EXPECT_EQ(w.lvlTxt->text(), "7");
    EXPECT_EQ(w.LockedText->text(), "Locked Feature!");
}

TEST_F(Locked, OnlyTheFeaturesWithoutALevelGoWithoutThePetsLine) {
    auto& talk = *world().find("DogReactsToTalk")->getComponent<DogReactsToTalk>();
    // The idle start's own line comes first.
    game.advance(2);
    for (int feature : {14, 15, 18, 19, 7}) {
        // A known line is put up first, so a changed text can only come from the window opened
        // after it. Features 14, 15, 18 and 19 must leave "before" standing; 7 must replace it.
        talk.dogsaytext("before", false, 0, false);
        game.advance(0.5);
        lockedFeature& w = window(feature);
        EXPECT_TRUE(w.gameObject().activeInHierarchy()) << feature;
        game.advance(0.5);
        const bool explains = feature == 7;
        EXPECT_EQ(game.text("DogSayText") != "before", explains) << feature;
        // Closed again, so the next feature opens the window afresh.
        w.gameObject().setActive(false);
    }
}

TEST_F(Locked, TalkingIsBoughtWithFiveHundredCoinsAndRestartsTheHome) {
    lockedFeature& w = window(4);
    // One coin below the price of 500: the balance stays at 499, no key is written and the failure
    // sound plays.
    coins(499);
    w.onClickBuyWithCoins();
    EXPECT_EQ(info().getCoinNumber(), 499);
    EXPECT_FALSE(game.saveFile().exists("featureState4"));
    EXPECT_GT(playsOf("Fail"), 0u);

    coins(500);
    w.onClickBuyWithCoins();
    EXPECT_EQ(info().getCoinNumber(), 0);
    EXPECT_EQ(ReturnInfo::E3getInt("featureState4", 0), 1);
    EXPECT_EQ(floatingText(), "Feature unlocked :)");
    EXPECT_EQ(game.preferences().getInt("voiceOn", 0), 1);
    EXPECT_EQ(ReturnInfo::E3getInt("switchedOnce", 0), 1);
    EXPECT_EQ(game.preferences().getInt("turnedOn", 0), 1);
    EXPECT_TRUE(GameManager::Instance()->isInvoking("restartSceneDelayed"));
    // The count is taken while the restart is still pending, so the load seen 1.2 seconds later is
    // the delayed one.
    const int loads = loadsOf("MainActivity");
    game.advance(1.2);
    EXPECT_GT(loadsOf("MainActivity"), loads);
}

} // namespace
} // namespace paw::test
