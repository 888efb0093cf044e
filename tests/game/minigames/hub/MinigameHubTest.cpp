/*
 * Taps the real start buttons of the play-games window and checks what follows: a refusal with a
 * notice when the pet has no energy, a scene change when it has some. The fixture registers both
 * target scenes, stores the energy and then opens the window, so a test calls open() before it
 * taps. Outcomes are read from the recorded scene loads, the window's own objects and the
 * BetweenScenesSave singleton that carries values from one scene to the next.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/minigames/hub/gameLogicGeneral.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw::test {
namespace {

constexpr int kEnergy = static_cast<int>(ReturnInfo::petStats::Energy);

// A returning player in the home with the play-games window open; the lobby is a stand-in that
// records the scene intent it was opened with.
struct MinigameHub : ButtonsFixture {
    // Stays -1 until the lobby scene is built, so a test can wait for any other value.
    int intentSeenByLobby = -1;

    void SetUp() override {
        world().registerScene(std::string(sceneNames::WalkGameLobby), [this](engine::World&) {
            intentSeenByLobby = BetweenScenesSave::Instance()->sceneIntentInt;
        });
        world().registerScene(std::string(sceneNames::WalkReal), [](engine::World&) {});
        ButtonsFixture::SetUp();
    }

    engine::GameObject& window() { return *hub().miniGames; }
    gameLogicGeneral& logic() { return *window().getComponent<gameLogicGeneral>(); }
    void open(int energy) {
        // Stored before the window is shown, so the window finds this value when it opens.
        BetweenScenesSave::Instance()->statsPet[kEnergy] = energy;
        hub().showPlayGames();
        game.advance(0.5);
    }
    bool noticeShown() { return logic().dontHaveEnoughEnergyObj->activeSelf(); }
    std::string energyState() { return logic().energyStatAnimator->currentStateName(); }
};

TEST_F(MinigameHub, ATiredPetStartsNothingAndTheWindowSaysWhy) {
    for (const char* start : {"WalkB_2", "CupB_1", "matchGameBtn", "RealWalkB_3", "quibboGameBtn"}) {
        SCOPED_TRACE(start);
        open(0);
        // The loads pile up over the rounds, so each start is compared with its own count.
        const size_t loadsBefore = loads.size();
        ASSERT_TRUE(game.tap(start));
        // Read straight after the tap, because a second later the window has closed and the state
        // is back to idle.
        EXPECT_EQ(energyState(), "noenergy");
        game.advance(1);
        EXPECT_EQ(loads.size(), loadsBefore) << "no scene changes";
        EXPECT_TRUE(noticeShown());
        EXPECT_EQ(logic().textSetMain->text(), "Your pet needs some sleep or an energy bar!");
        EXPECT_FALSE(window().activeSelf());
        EXPECT_EQ(energyState(), "idle") << "the window's closing calmed the energy bar";
        EXPECT_EQ(BetweenScenesSave::Instance()->sceneIntentInt, 0);
        // The notice outlives the window, and left up it would satisfy the next round's check
        // without a new refusal.
        logic().dontHaveEnoughEnergyObj->setActive(false);
    }
}

TEST_F(MinigameHub, WithEnergyTheVehicleGameStartsWithTheIntentToComeBackToTheGames) {
    open(1);
    ASSERT_TRUE(game.tap("WalkB_2"));
    runUntil([this] { return intentSeenByLobby != -1; }, 5);
    EXPECT_EQ(intentSeenByLobby, 2);
    EXPECT_EQ(loads.back().first, sceneNames::WalkGameLobby);
    EXPECT_EQ(BetweenScenesSave::Instance()->coinAmountBeforeGames, ReturnInfo::Instance()->getCoinNumber());
    EXPECT_TRUE(BetweenScenesSave::Instance()->listenCoins);
}

TEST_F(MinigameHub, WithEnergyTheWalkButtonTurnsTheScreenToPortraitBehindTheCoverThenOpensTheWalk) {
    open(1);
    ASSERT_TRUE(game.tap("RealWalkB_3"));
    EXPECT_TRUE(world().find("fullScreenOrientChangeImage")) << "the home's cover";
    runUntil([this] { return world().activeSceneName() == sceneNames::WalkReal; }, 5);
    EXPECT_EQ(world().activeSceneName(), sceneNames::WalkReal);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Screen::width(), 405) << "the headless screen stands up";
    // The orientation is static state, so without the reset the portrait size would reach later
    // tests in the same process.
    engine::Screen::reset();
}

TEST_F(MinigameHub, TheJigsawButtonFollowsThePuzzleVersionAtEachOpening) {
    // Going back to 0 shows that the button is also hidden again, not only revealed.
    for (int version : {0, 2, 0}) {
        SCOPED_TRACE(version);
        game.saveFile().saveInt("puzzleVersion", version);
        open(50);
        EXPECT_EQ(logic().puzzleGameBtn->activeSelf(), version > 0);
        // Closed by hand, so the next round is a true opening that has to look at the version
        // anew.
        window().setActive(false);
    }
}

TEST_F(MinigameHub, ARandomEventClosesTheOpenWindow) {
    open(50);
    ASSERT_TRUE(window().activeSelf());
    auto& events = *world().find("Random Events")->getComponent<RandomEventsLogic>();
    events.startRandomEvent();
    EXPECT_FALSE(window().activeSelf());
}

} // namespace
} // namespace paw::test
