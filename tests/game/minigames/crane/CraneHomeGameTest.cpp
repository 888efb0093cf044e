/*
 * Plays the home's crane game through its tries, the fuel round that follows when they run out,
 * and the offer of another go. Presses and clock steps move the game on, and the tests read its
 * sounds, gauge, popups, shelf and saved free game. The waits add up the game's own delays, so
 * each step has to begin where the one before left the claw and the clock. Where a test needs
 * known spawns, it cancels the spawning call and clears the belt first.
 */
#include "tests/game/minigames/crane/CraneFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Slider.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace paw::test {
namespace {

struct CraneHomeGame : CraneFixture {
    engine::Color gauge() { return crane().fuelSliderFill->color(); }
    void failTries(int n) {
        for (int i = 0; i < n; ++i) {
            failedTry();
            // A press while the claw is away is not counted as a try, so the next one has to wait
            // for its return.
            game.advance(1.6); // the claw back up
        }
    }
    // Five failed tries and the fuel round that follows them.
    void toTheFuelRound() {
        quietBelt();
        failTries(5);
        game.advance(boxBuilderGame::stopDelay * 2 + kSlack);
        // A failed ASSERT here leaves only this helper, and the calling test still runs on.
        ASSERT_TRUE(crane().fuelGameTried);
        // The round spawns its own cans and rocks, which have to go so that the claw meets only
        // what the test places.
        crane().cancelInvoke("spawnFuelGameItem");
        crane().destroyTheseSpawns();
        game.frame();
    }
    engine::GameObject& rewardWindow() { return world().find("Random Events")->child(0); }
    // Counts shown puffs among the root objects only, so one parented to something else would be
    // missed.
    size_t puffs() {
        size_t shown = 0;
        for (const engine::Transform* root : world().rootTransforms())
            shown += root->gameObject().name() == "puffSfx(Clone)" && root->gameObject().activeSelf();
        return shown;
    }
    // An empty reference counts as not playing, so a sound that is missing fails the checks that
    // expect it to play.
    bool playing(const engine::Ref<platform::AudioSourceComponent>& sound) {
        return sound && sound->isPlaying();
    }
};

TEST_F(CraneHomeGame, EachSpawnTheFuelRoundClearsGoesInAPuffThatSoonGoes) {
    game.advance(3 * boxBuilderGame::spawnTimeDefault);
    // Counted before the round starts, because starting it clears these spawns.
    const size_t spawns = crane().spawnItems->transform().childCount();
    ASSERT_GT(spawns, 0u);
    EXPECT_EQ(puffs(), 0u);
    crane().startFuelGetGame();
    game.frame();
    EXPECT_EQ(puffs(), spawns);
    game.advance(0.6);
    EXPECT_EQ(puffs(), 0u);
}

TEST_F(CraneHomeGame, TheClawSoundsItsStartThenItsLoopGoingDownAndItsStopComingUp) {
    quietBelt();
    press();
    EXPECT_TRUE(playing(crane().craneStartSfx));
    EXPECT_FALSE(playing(crane().craneLoopSfx));
    game.advance(1 + kSlack);
    EXPECT_TRUE(playing(crane().craneLoopSfx)) << "the loop a second after the start";
    // Together with the second already passed, this brings the clock to closeDelay plus the slack,
    // just after the claw closes.
    game.advance(boxBuilderGame::closeDelay - 1);
    EXPECT_TRUE(playing(crane().craneStopSfx)) << "closing, it heads back up";
    EXPECT_FALSE(playing(crane().craneLoopSfx));
    EXPECT_FALSE(playing(crane().craneStartSfx));
}

TEST_F(CraneHomeGame, TheGaugeShowsTheTriesLeftInItsColour) {
    const engine::Color red{1, 0, 0, 1}, yellow{1, 235.0f / 255, 4.0f / 255, 1}, green{0, 1, 0, 1};
    // The colour changes at 1 and at 3. A value of 6, above the five tries of a new game, shows
    // red just as 0 does.
    for (auto [n, colour] : {std::pair{0, red}, {1, yellow}, {2, yellow}, {3, green}, {5, green}, {6, red}}) {
        crane().setFuelSlider(n);
        EXPECT_EQ(gauge(), colour) << n;
    }
    quietBelt();
    failTries(2);
    // Two of the five tries are gone, which leaves 3, the lowest value tested above that shows
    // green.
    EXPECT_EQ(crane().fuelSlider->value(), 3);
    EXPECT_EQ(gauge(), green);
}

TEST_F(CraneHomeGame, AFailedFifthTryLeadsToAFuelRoundAndAFailedFuelRoundToTheOffer) {
    quietBelt();
    failTries(5);
    game.advance(boxBuilderGame::stopDelay + kSlack);
    EXPECT_FALSE(crane().fuelGameTried) << "the fuel round waits 2 s more";
    EXPECT_FALSE(crane().TryAgainAd_NOFF->activeSelf());
    // Steps by single frames rather than one long wait, so the popup is read just as the round
    // begins. The limit of 150 frames keeps a round that never starts from hanging the test.
    for (int i = 0; i < 150 && !crane().fuelGameTried; ++i)
        game.frame();
    EXPECT_TRUE(crane().fuelGameTried);
    game.frame();
    EXPECT_EQ(floatingText(), "Get more fuel to continue!");
    EXPECT_EQ(game.text("tryTimesText"), "3x");
    EXPECT_EQ(saveFile().loadInt(keys::clawGamePlay), 0);
    crane().cancelInvoke("spawnFuelGameItem");
    crane().destroyTheseSpawns();
    game.frame();

    failTries(3);
    EXPECT_EQ(crane().fuelSlider->value(), 0) << "the gauge stays empty in a fuel round";
    game.advance(boxBuilderGame::stopDelay + kSlack);
    EXPECT_TRUE(crane().TryAgainAd_NOFF->activeSelf());
    EXPECT_EQ(game.text("watchAdText"), "Try again?\n(Watch Ad)");
}

TEST_F(CraneHomeGame, TheFirstFuelSpawnIsACanAndSoIsTheOneAfterFourRocks) {
    quietBelt();
    failTries(5);
    // The last failed try has already used 1.6 s of the wait. Taking it off stops the clock just
    // after the round starts, while its first spawn is still alone.
    game.advance(boxBuilderGame::stopDelay * 2 - 1.6 + kSlack);
    ASSERT_TRUE(crane().fuelGameTried);
    crane().cancelInvoke("spawnFuelGameItem");
    engine::Transform& spawns = crane().spawnItems->transform();
    ASSERT_EQ(spawns.childCount(), 1u) << "the round's own first spawn";
    std::string kinds;
    for (int i = 0; i < 40; ++i) {
        // The first pass reads the spawn the round made itself, and the later ones add their own,
        // always read as the last child.
        if (i > 0) crane().spawnFuelGameItem();
        const std::string name = spawns.getChild(spawns.childCount() - 1)->gameObject().name();
        kinds += name.starts_with("rock") ? 'r' : 'c';
    }
    EXPECT_EQ(kinds.front(), 'c');
    EXPECT_EQ(kinds.find("rrrrr"), std::string::npos) << kinds;
    // This rests on the fixture's random seed: four rocks in a row must really occur among the 40
    // spawns, or the forced can is never tested.
    EXPECT_NE(kinds.find("rrrrc"), std::string::npos) << "the seed should show a forced can: " << kinds;
}

TEST_F(CraneHomeGame, ACanWonGivesItsTriesAndLargerCansAWatchedAdRestoresThem) {
    toTheFuelRound();
    win(crane().fuel, 3, crateFab::fuelID);
    EXPECT_EQ(floatingText(), "Bravo, you got fuel!");
    EXPECT_FALSE(crane().fuelGameTried);
    EXPECT_EQ(crane().maxNumberOfTries, 3);
    EXPECT_EQ(game.text("tryTimesText"), "3x");
    // Winning a can makes the next ones 3.5 percent larger, so 0.55 becomes about 0.569. The
    // watched ad below sets the scale back to 0.55.
    EXPECT_FLOAT_EQ(crane().fuelScale1x, 0.55f * 1.035f);
    EXPECT_FLOAT_EQ(crane().fuelScale5x, 0.59f * 1.035f);
    EXPECT_TRUE(crane().isInvoking("spawnItem")) << "the belt brings prizes again";

    crane().hideWatchAdOnAdReward();
    EXPECT_FLOAT_EQ(crane().fuelScale1x, 0.55f);
    EXPECT_EQ(crane().maxNumberOfTries, 5);
    EXPECT_EQ(game.text("tryTimesText"), "5x");
}

TEST_F(CraneHomeGame, APrizeLiesSmallOnTheShelfOutOfTheSinksReach) {
    quietBelt();
    crateFab& crate = win(crane().crateFab, 20, 1);
    const float scale = 0.3f; // the test's spawns are that size
    EXPECT_EQ(floatingText(), "BRAVO!");
    game.advance(1);
    EXPECT_EQ(crate.gameObject().tag(), "Close");
    // The shelf multiplies the size the crate already has, so 0.3 times 0.3 gives 0.09.
    EXPECT_NEAR(crate.transform().localScale().x, scale * 0.3f, 1e-4f);
    EXPECT_EQ(crate.transform().parent(), &crane().rewardHolder->transform());
    EXPECT_EQ(ReturnInfo::Instance()->dictOfCraneRewardsCoins, (ReturnInfo::IntList{20}));
    // The Ref can be tested after its object is destroyed, which the plain crate reference cannot.
    engine::Ref<engine::GameObject> prize = &crate.gameObject();
    prize->transform().setPosition(world().find("Sink")->transform().position() +
                                   engine::Vector3{0, 0.5f, 0});
    game.advance(1);
    EXPECT_TRUE(prize) << "the sink leaves a prize";
}

TEST_F(CraneHomeGame, DecliningTheOfferHandsThePrizesOverAndRemovesTheCrane) {
    quietBelt();
    win(crane().crateFab, 15, 1);
    // Stops whatever the win has scheduled, so that only the calls below move the game on.
    crane().cancelInvoke();
    // With the fuel round marked as tried, stopping the crane leads to the offer instead of
    // another round.
    crane().fuelGameTried = true;
    crane().stopCraneMainActivity();
    ASSERT_TRUE(crane().TryAgainAd_NOFF->activeSelf());
    ASSERT_TRUE(game.tap("noWatchAd"));
    game.advance(3);
    // The crane() helper must not be called from here on, since it dereferences this reference.
    EXPECT_FALSE(stopper().boxBuilderGameA) << "the crane is gone";
    EXPECT_EQ(saveFile().loadInt(keys::clawGamePlay), 0);
    EXPECT_TRUE(stopper().CanvasMain->activeSelf()) << "the home is back";
    EXPECT_TRUE(rewardWindow().activeSelf());
}

TEST_F(CraneHomeGame, OfflineTheOfferShowsTheNoticeAndStays) {
    quietBelt();
    crane().showWatchAddWindow();
    // The connection goes after the offer is up, so it is the tap on Yes that meets the missing
    // network.
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    ASSERT_TRUE(game.tap("yesWatchAd"));
    ASSERT_TRUE(crane().noInternetShow);
    EXPECT_TRUE(crane().noInternetShow->child(0).activeSelf());
    EXPECT_TRUE(crane().TryAgainAd_NOFF->activeSelf());
    EXPECT_TRUE(stopper().boxBuilderGameA);
}

} // namespace
} // namespace paw::test
