/*
 * Covers the pet's stats card, the badges that raise its stats, and the energy bar's offers. The
 * tests write needs, stats or experience into the shared state that outlives scenes, trigger the
 * game's own methods or taps, and read back both that state and the widgets. Changes that come
 * with a delay are checked just before and just after they are due.
 */
#include "tests/game/care/LevelFixture.hpp"

#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/care/progress/petStatsRpgIndicator.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw::test {

namespace {
struct StatsCardAndEnergy : LevelFixture {
    BetweenScenesSave& carried() { return *BetweenScenesSave::Instance(); }
    EnergyBarLogic& energy() { return *world().find("EnergyBar")->getComponent<EnergyBarLogic>(); }
    void openCard() {
        // The card is hidden first, so each call opens it afresh with the values just written.
        card().gameObject().setActive(false);
        card().showRpgStatsFromBtn();
    }
};
} // namespace

// The division drops its fraction: 50000 / 3000 is 16.67 and shows as 16, and 50000 / 60000 shows
// as 0. Zero experience also shows 0, so that case must not reach the division.
TEST_F(StatsCardAndEnergy, TheWorldRankIsFiftyThousandOverTheXpInWholeNumbers) {
    struct Case {
        int xp;
        std::string rank;
    };
    for (const Case& c : {Case{250, "#200"}, Case{3000, "#16"}, Case{60000, "#0"}, Case{0, "#0"}}) {
        setXp(c.xp);
        openCard();
        EXPECT_EQ(card().rankingNumberTxt->text(), c.rank) << c.xp;
        EXPECT_EQ(card().petsXp->text(), std::to_string(c.xp));
    }
    EXPECT_EQ(card().worldRankingTxt->text().empty(), false);
    EXPECT_EQ(card().petImg->sprite(), "pbordercolli");
}

// In hundredths the first three values are 300.5, 301.5 and 212.5. Each tie goes to the even
// neighbour, 300, 302 and 212, and trailing zeros are dropped, giving 3, 3.02 and 2.12.
TEST_F(StatsCardAndEnergy, StatsShowRoundedToTwoDecimalsHalfToEven) {
    carried().rpgStats[1] = 3.005f;
    carried().rpgStats[2] = 3.015f;
    carried().rpgStats[3] = 2.125f;
    carried().rpgStats[4] = 0;
    // A stat with no entry at all must read the same as one stored as 0.
    carried().rpgStats.erase(5);
    openCard();
    EXPECT_EQ(card().txtValueHappy->text(), "3");
    EXPECT_EQ(card().txtValueHealth->text(), "3.02");
    EXPECT_EQ(card().txtValueWeight->text(), "2.12");
    EXPECT_EQ(card().txtValueDiscipline->text(), "0");
    EXPECT_EQ(card().txtValueLoyalty->text(), "0");
}

TEST_F(StatsCardAndEnergy, TheDiplomaButtonOpensTheCardWithItsCloseButton) {
    card().showRpgStatsNewLevel();
    EXPECT_FALSE(card().closeBtn->activeSelf());
    // The card opened for a new level has no close button, so it is hidden before the diploma path
    // opens it again with one.
    card().gameObject().setActive(false);
    openMenuThenDiploma(*bar().mainButtonsLogicS);
    ASSERT_TRUE(cardShown());
    const auto at = card().gameObject().rectTransform()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 700);
    EXPECT_FLOAT_EQ(at.y, 11);
    EXPECT_TRUE(card().closeBtn->activeSelf());
    card().onCloseRpgStats();
    // Closing is not checked at once: the card has half a second to go away.
    after(0.5);
    EXPECT_FALSE(cardShown());
}

TEST_F(StatsCardAndEnergy, ABadgeAddsHalfAPointAfterItsDelay) {
    petStatsRpgIndicator& badges = *world().findObjectOfType<petStatsRpgIndicator>();
    carried().rpgStats[2] = 1;
    carried().rpgStats.erase(5);
    badges.rpgStatShowAndSave(2, 0.5f);
    // The stat and its badge both wait for the 0.5 second delay: nothing has changed at 0.45, and
    // both are there at 0.55.
    after(0.45);
    EXPECT_FLOAT_EQ(carried().getRpgStatPetValue(2), 1);
    EXPECT_FALSE(badges.canvasRpgStatsGlobal_NOFF->activeSelf());
    after(0.1);
    EXPECT_FLOAT_EQ(carried().getRpgStatPetValue(2), 1.5f);
    ASSERT_TRUE(badges.canvasRpgStatsGlobal_NOFF->activeSelf());
    engine::GameObject& badge = badges.canvasRpgStatsGlobal_NOFF->child(0);
    EXPECT_EQ(badge.child(0).getComponent<engine::Image>()->sprite(), "healthRPG");
    EXPECT_EQ(badge.child(0).child(0).getComponent<engine::Text>()->text(), "+0.5");
    EXPECT_FLOAT_EQ(badge.rectTransform()->anchoredPosition().x, 265);
    // A stat the pet lacks gains nothing, and an unknown id has no icon.
    badges.rpgStatShowAndSave(5, 0);
    // Both calls still produce a badge, although neither has a stat to raise.
    badges.rpgStatShowAndSave(9, 0);
    after(0.1);
    EXPECT_FALSE(carried().rpgStats.contains(5));
    // Badges stand 265 apart, so the third one is at 3 x 265 = 795. That also shows the badge for
    // the missing stat took the second place.
    EXPECT_FLOAT_EQ(badges.canvasRpgStatsGlobal_NOFF->child(2).rectTransform()->anchoredPosition().x, 795);
    EXPECT_EQ(badges.canvasRpgStatsGlobal_NOFF->child(2).child(0).getComponent<engine::Image>()->sprite(),
              "");
}

TEST_F(StatsCardAndEnergy, TheEnergyOfferOfflineOnlyShowsTheNotice) {
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    DogPlayLogic& pet = *bar().dogPlayLogicS;
    // Set by hand so that the tap's effect can be seen: the offline tap must leave the prepared
    // video alone, while the online one clears the flag and enables the ad listener.
    pet.videoPlayerPrepared = true;
    ASSERT_TRUE(game.tap("EnergyBar"));
    EXPECT_TRUE(energy().noInternet->activeSelf());
    EXPECT_TRUE(pet.videoPlayerPrepared);
    EXPECT_FALSE(energy().adsListenerEnergy->enabled());

    game.deviceInfo().setInternetReachability(platform::InternetReachability::ViaLocalArea);
    energy().noInternet->setActive(false);
    ASSERT_TRUE(game.tap("EnergyBar"));
    EXPECT_FALSE(energy().noInternet->activeSelf());
    EXPECT_FALSE(pet.videoPlayerPrepared);
    EXPECT_TRUE(energy().adsListenerEnergy->enabled());
}

TEST_F(StatsCardAndEnergy, ASheepWinAddsTwentyEnergyAndClosesTheNoEnergyWindow) {
    carried().statsPet[3] = 10;
    // Writing the map alone is followed by this call, which sets the stats back from it before
    // energy is added to 10.
    world().findObjectOfType<statsLogic>()->afterTutorialSetBackStats();
    energy().dontHaveEnergy_NOFF->setActive(true);
    energy().giveEnergyAfterSheeps(20);
    EXPECT_EQ(carried().statsPet[3], 30);
    EXPECT_FALSE(energy().dontHaveEnergy_NOFF->activeSelf());
    EXPECT_TRUE(energy().energyShowGet->activeSelf());
    after(2);
    EXPECT_FALSE(energy().energyShowGet->activeSelf());
    // The ad's reward gives the scene's amount.
    energy().afterCloseRewardedVideo();
    // The reward is added on top of the 30 already reached, not set as a new value.
    EXPECT_EQ(carried().statsPet[3], 30 + energy().energyValueGive);
}

} // namespace paw::test
