/*
 * Checks what stopping the home's activities puts away or gives back, and how the crane game takes
 * over the home screen and leaves it again. The first tests hang small stand-alone objects on the
 * stopper's fields, call StopAllGames and look at what is still shown. The crane tests start from
 * a saved free game, wait out the transition and compare the pet surface, camera, walls and main
 * canvas with their state before. Ending the game runs the transition backwards, and a won prize
 * brings up the reward window later.
 */
#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "scenes/home/pet/PetPlace.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"

namespace paw::test {
namespace {

struct ActivityStopper : RoomsFixture {
    engine::GameObject& piece(const char* name, bool shown = true, engine::Transform* parent = nullptr) {
        engine::GameObject& o = world().createObject(name, parent);
        o.setActive(shown);
        return o;
    }
    // Created on first use and stored on the stopper, so that StopAllGames sees the same object
    // the test sets up.
    RandomEventsLogic& events() {
        if (!stopper().randomEventsLogicS)
            stopper().randomEventsLogicS = &world().createObject("events").addComponent<RandomEventsLogic>();
        return *stopper().randomEventsLogicS;
    }
    engine::GameObject& rewardWindow() { return world().find("Random Events")->child(0); }
};

TEST_F(ActivityStopper, TheItemsOfAnInterruptedActivityGoBack) {
    ReturnInfo& hubInfo = *ReturnInfo::Instance();
    const int before180 = ReturnInfo::itemStockGetStatic(180),
              before200 = ReturnInfo::itemStockGetStatic(200);
    // Each saved item returns one unit to the stock. The second stop must add nothing, so the
    // first one has to clear the saved items.
    hubInfo.saveItemsForRestoralIfCanceled(180);
    hubInfo.saveItemsForRestoralIfCanceled(200);
    stopper().StopAllGames();
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(180), before180 + 1);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(200), before200 + 1);
    stopper().StopAllGames();
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(180), before180 + 1) << "given back once";
}

TEST_F(ActivityStopper, AShownFoodBagEndsTheFoodGame) {
    engine::GameObject& bag = piece("foodBagParrent");
    engine::GameObject& food = piece("parentFood");
    piece("kibble", true, &food.transform());
    stopper().foodBagParrent = &bag;
    stopper().parentFood = &food;
    engine::GameObject& drop = piece("cupDrop");
    stopper().cupDrop = &drop;
    stopper().StopAllGames();
    // The frame gives the destruction of the food time to finish before the children are counted.
    game.frame();
    EXPECT_FALSE(bag.activeSelf());
    EXPECT_FALSE(food.activeSelf());
    EXPECT_EQ(food.transform().childCount(), 0u) << "the falling food is destroyed";
    EXPECT_FALSE(drop.activeSelf()) << "only the cup drop shown ends the water game";
}

TEST_F(ActivityStopper, TheFliesEventKeepsTheShowerPieces) {
    engine::GameObject& shower = piece("SHOWER_GAME");
    engine::GameObject& sponge = piece("sponge", true, &shower.transform());
    stopper().SHOWER_GAME = &shower;
    // With the flies shown, a stop leaves the sponge alone. Once they are hidden, the same call
    // hides the sponge but not its parent.
    engine::GameObject& flies = piece("flies");
    events().flies = &flies.addComponent<flyLogicTogether>();
    stopper().StopAllGames();
    EXPECT_TRUE(sponge.activeSelf());
    flies.setActive(false);
    stopper().StopAllGames();
    EXPECT_FALSE(sponge.activeSelf());
    EXPECT_TRUE(shower.activeSelf()) << "the game object itself stays shown";
}

// Adds three walls, in the order top, left, right, and one saved free crane game. Tests refer to
// the walls by index, so the order matters.
struct CraneStaging : ActivityStopper {
    void SetUp() override {
        ActivityStopper::SetUp();
        for (const char* wall : {"TopWall_NOFF", "LeftWallPets", "RightWallPets"})
            walls.push_back(&piece(wall));
        walls[1]->setActive(false); // hidden before the game: it stays hidden after
        saveFile().saveInt(keys::clawGamePlay, 1);
    }
    // Waits the whole transition even when no crane is expected, so that a late staging would be
    // noticed.
    void staged() {
        stopper().CraneGameMainSceneStart();
        game.advance(CancelMiniGames::craneTransition + kSlack);
    }
    std::vector<engine::GameObject*> walls;
};

TEST_F(CraneStaging, AFreeGameStagesTheCraneOverTheHome) {
    // Taken before the start, because staging shrinks the surface to 0.7 of this scale.
    const engine::Vector3 scale = petSurface().transform().localScale();
    stopper().CraneGameMainSceneStart();
    // Stops 0.05 s short of the transition's end; the next wait makes up the 0.05 s and adds
    // kSlack for rounding.
    game.advance(CancelMiniGames::craneTransition - 0.05);
    EXPECT_FALSE(stopper().isCraneGameRunning()) << "the transition plays first";
    game.advance(0.05 + kSlack);
    ASSERT_TRUE(stopper().isCraneGameRunning());
    expectNear(petSurface().transform().localScale(), scale * 0.7f);
    expectNear(petSurface().transform().localPosition(),
               scenes::home::petCanvasOf(scenes::home::petWorldOf({-19, 8.5f, 0})));
    EXPECT_EQ(stopper().OverlayCamera->orthographicSize(), 7.5f);
    auto& crane = *stopper().boxBuilderGameA->getComponent<boxBuilderGame>();
    EXPECT_EQ(crane.gameIDget, boxBuilderGame::mainActivity);
    EXPECT_EQ(crane.maxNumberOfTries, 5);
    EXPECT_TRUE(crane.isInvoking("spawnItem")) << "the home's own crane game plays";
    EXPECT_FALSE(walls[0]->activeSelf());
    EXPECT_FALSE(stopper().CanvasMain->activeSelf());
}

TEST_F(CraneStaging, WithoutAFreeGameTheCraneAdOfferOpens) {
    // Overrides the free game saved in SetUp, leaving none to play.
    saveFile().saveInt(keys::clawGamePlay, 0);
    staged();
    EXPECT_FALSE(stopper().isCraneGameRunning());
    EXPECT_EQ(stopper().snackAddWatchLogicS->setSnackOrCrane, 2);
    EXPECT_TRUE(stopper().CanvasMain->activeSelf());
}

TEST_F(CraneStaging, APrizeComesAfterTheHomeIsBack) {
    const engine::Vector3 scale = petSurface().transform().localScale();
    staged();
    stopper().stopCraneGame(42, 3, true);
    game.advance(CancelMiniGames::craneTransition + kSlack);
    EXPECT_EQ(stopper().OverlayCamera->orthographicSize(), 6);
    expectNear(petSurface().transform().localScale(), scale);
    EXPECT_TRUE(walls[0]->activeSelf());
    EXPECT_FALSE(walls[1]->activeSelf()) << "a wall hidden before the game stays hidden";
    EXPECT_TRUE(walls[2]->activeSelf());
    EXPECT_TRUE(stopper().CanvasMain->activeSelf());
    EXPECT_FALSE(stopper().isCraneGameRunning());
    // Together with the wait above, this makes cranePrizeDelay + kSlack since the stop. The window
    // is still expected hidden at that point and appears within the further second.
    game.advance(CancelMiniGames::cranePrizeDelay - CancelMiniGames::craneTransition);
    EXPECT_FALSE(rewardWindow().activeSelf());
    ReturnInfo::Instance()->setCraneReward(42, 1, true);
    game.advance(1);
    EXPECT_TRUE(rewardWindow().activeSelf()) << "the events show the prize 1 s after they are asked";
}

TEST_F(CraneStaging, NoPrizeNoWindow) {
    staged();
    // Same arguments as for a won prize except the last, which alone decides whether the window
    // comes.
    stopper().stopCraneGame(42, 3, false);
    game.advance(2);
    EXPECT_FALSE(rewardWindow().activeSelf());
    EXPECT_TRUE(walls[0]->activeSelf());
}

TEST_F(CraneStaging, AHomeWithoutACraneGameStagesNothing) {
    // The free game from SetUp is still saved, so the missing game object is the only reason
    // nothing is staged.
    stopper().BoxBuilderGame = nullptr;
    staged();
    EXPECT_FALSE(stopper().isCraneGameRunning());
    EXPECT_TRUE(stopper().CanvasMain->activeSelf()) << "the home is not hidden for a game that cannot come";
}

} // namespace
} // namespace paw::test
