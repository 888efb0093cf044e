/*
 * Plays a first garden visit from the dressed tutorial bed, through the cat's timed drive, to the
 * first harvest or its refusal. Entering the garden stores the moment its canvas shows, and the
 * timetable constants count from there, so enterGarden has to run before at. Steps are mostly
 * checked 0.05 s before and after they are due. From the player's turn on, taps move the tutorial
 * forward, and the saved firstHarvest key decides whether it is really over.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "engine/physics/Rigidbody2D.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <cmath>

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;
using FloatArrayList = ReturnInfo::FloatArrayList;

constexpr const char* kWelcome = "Welcome to our garden :)";
constexpr const char* kPickLine = "Now click on the flower in the selector box";
constexpr const char* kPlantLine = "We can plant the flower wherever we want!";
constexpr const char* kConfirmLine = "Click on this button to confirm the placement!";
constexpr const char* kHarvestLine = "Now the most important part! Let's harvest our coins!";
constexpr const char* kFirstCoins = "Yupi! Shiny coins from our first flower :)";
constexpr const char* kNeedInternet = "We need an internet connection to collect flowers!";
// When the cat's steps come, in seconds after the garden shows.
constexpr double kMovie0 = 0.5, kMovie1 = 5.5, kFling = kMovie1 + 2.15, kBedGone = kMovie1 + 7;
// Comes to 20 s after the garden shows; the fling is at 7.65 s and the bed is gone at 12.5 s.
constexpr double kPlayersTurn = kMovie1 + 14.5;
// Added to a step's time wherever a test checks that the hand has reached its target.
constexpr double kHandArrives = 0.45;
constexpr double kCoinsLanded = 12;

// A player who finished the main tutorial and never harvested: the home dresses the tutorial bed.
struct FirstVisitFixture : GardenFixture {
    // Zero point of the timetable, set anew by each enterGarden.
    double shownAt = 0;

    // The constructor runs before SetUp, which reads this flag to decide whether a harvest is
    // recorded before the home starts.
    FirstVisitFixture() { harvestedBefore = false; }
    // The line the pet says; its cloud shows it a moment later.
    std::string cloud() { return garden().dogReactsToTalkS->say; }
    engine::GameObject& hand() { return *garden().handHelper_NOFF; }
    size_t tutorialsDone() {
        return game.analytics().count(std::string("GardenTutorialDone") +
                                      std::string(CloudGet::analyticsSuffix));
    }
    // The garden's canvas comes on with the room's set-up.
    void enterGarden() {
        // Waits for the canvas itself, for up to 3 s, so that the time taken by the room change
        // does not shift the timetable.
        rooms().changeHouseLogic(kGarden, false);
        shownAt = runUntil([this] { return rooms().Canvas_Garden->activeInHierarchy(); }, 3);
    }
    // Turns a timetable time into the wait still left: shown at 2 and now at 3, at(5.5) advances
    // 4.5 s. Calls must therefore go forward in time.
    void at(double t) { game.advance(shownAt + t - now()); }
    bool handOn(const engine::GameObject& target) {
        // Depth is ignored; the hand counts as on the target when x and y are each less than 1
        // unit away.
        const engine::Vector3 d = hand().transform().position() - target.transform().position();
        return hand().activeInHierarchy() && std::abs(d.x) < 1 && std::abs(d.y) < 1;
    }
    // Copy 0 is the template, so the first real flower is copy 1. The touch component sits on the
    // copy's first child, not on the copy itself.
    engine::GameObject& flowerOf(size_t copy) { return flowers().getChild(copy)->getChild(0)->gameObject(); }
    void tapFlower(engine::GameObject& f) {
        // No time passes between press and release, so this is the shortest possible touch.
        pointer(Kind::PointerDown, screenOf(f));
        pointer(Kind::PointerUp, screenOf(f));
    }
    // From the player's turn to the planted flower waiting for its confirmation.
    engine::GameObject& plantAndLetGo() {
        at(kPlayersTurn + 0.1);
        EXPECT_TRUE(game.tap("flowerBtn"));
        EXPECT_TRUE(game.tap("itemImage"));
        // Gives the planting step time to come before the flower is let go.
        game.advance(0.6);
        engine::GameObject& planted = flowerOf(1);
        tapFlower(planted);
        return planted;
    }
};

TEST_F(FirstVisitFixture, TheHomeDressesTheTutorialBedAndEmptiesTheList) {
    EXPECT_EQ(flowers().childCount(), 22u) << "the template and the 21 flowers of the tutorial bed";
    EXPECT_EQ(butterflies().childCount(), 11u);
    EXPECT_EQ(ReturnInfo::flowersHave, (FloatArrayList{{0, 300, -3, -1.3f, 1, 0}}));
    EXPECT_EQ(info().itemStockGet(300), 1);
    EXPECT_TRUE(garden().movieRunning);
    // movieRunning is already up in the home, but isMovieRunning also asks for the garden to be
    // the current room.
    EXPECT_FALSE(garden().isMovieRunning()) << "pending, not in the garden";
    const floweTouchLogic& dummy = *flowerOf(1).getComponent<floweTouchLogic>();
    // The bed's flowers are marked as dummies and their touch component is off, unlike a flower
    // the player plants.
    EXPECT_TRUE(dummy.movieDummy);
    EXPECT_FALSE(dummy.enabled());
}

TEST_F(FirstVisitFixture, TheCatDrivesThroughTheBedOnItsTimetable) {
    enterGarden();
    EXPECT_FALSE(rooms().isClickableSwitcher());
    EXPECT_FALSE(hitTesting(hub().puzzleBtn.get()));
    EXPECT_FALSE(garden().timedTaskBtn->activeSelf());
    EXPECT_FALSE(garden().envelopeWorldMsg->activeSelf());
    EXPECT_FALSE(garden().imgBonusHolder->enabled());
    EXPECT_FALSE(hitTesting(garden().selectorUp.get()));

    at(kMovie0 - 0.05);
    EXPECT_FALSE(garden().movieInProgress);
    at(kMovie0 + 0.05);
    EXPECT_TRUE(garden().movieInProgress);
    EXPECT_EQ(cloud(), kWelcome);
    EXPECT_FALSE(hitTesting(garden().coinsBuy.get()));
    ASSERT_TRUE(garden().catoCar);
    EXPECT_EQ(garden().catoCar->transform().localScale(), (engine::Vector3{111, 111, 0}));
    // The car exists from the first step but stays hidden until the second, 5 s later.
    EXPECT_FALSE(garden().catoCar->activeSelf());
    at(kMovie1 + 0.05);
    EXPECT_TRUE(garden().catoCar->activeSelf()) << "the car drives in";

    auto flyingLeftAndUp = [this] {
        const engine::Vector2 v =
            butterflies().getChild(1)->gameObject().getComponent<engine::Rigidbody2D>()->velocity();
        return v.x < -1 && v.y > 1 && std::abs(v.x + v.y) < 1e-3f * std::abs(v.x);
    };
    at(kFling - 0.05);
    EXPECT_FALSE(flyingLeftAndUp());
    at(kFling + 0.05);
    EXPECT_TRUE(flyingLeftAndUp()) << "flung up and to the left";

    // Each line a moment before its step is not there yet, a moment after it is.
    const std::pair<double, const char*> lines[] = {
        {kMovie1 + 5, "Wow! Neighbours cat destroyed our garden!"},
        {kMovie1 + 8.5, "What the...?"},
        {kMovie1 + 10, "Well, looks like we still have one flower left in our inventory!"},
        {kPlayersTurn, "Let's click on the flower button :)"},
    };
    for (const auto& [time, line] : lines) {
        at(time - 0.05);
        EXPECT_NE(cloud(), line) << time;
        at(time + 0.05);
        EXPECT_EQ(cloud(), line) << time;
        // The bed goes at 12.5 s, between the first line at 10.5 s and the second at 14 s. Time
        // cannot be turned back, so this check has to run inside the loop. Comparing pointers is
        // enough, as line is copied from this same array.
        if (line == lines[0].second) {
            at(kBedGone - 0.05);
            EXPECT_EQ(butterflies().childCount(), 11u);
            at(kBedGone + 0.05);
            EXPECT_EQ(butterflies().childCount(), 1u) << "every butterfly copy destroyed";
        }
    }
    EXPECT_EQ(flowers().childCount(), 1u) << "the bed wilted away";
    EXPECT_FALSE(garden().catoCar->activeSelf()) << "the car has gone";
    EXPECT_TRUE(hitTesting(hub().flowerBtn.get()));
    EXPECT_FALSE(hitTesting(hub().butterflyBtn.get()));
    // The hand sets out 1 s after the line and needs 0.45 s to arrive, so it is checked at 21.45
    // s.
    at(kPlayersTurn + 1 + kHandArrives);
    EXPECT_TRUE(handOn(*hub().flowerBtn)) << "the hand points at the flower button";
    EXPECT_FALSE(rooms().isClickableSwitcher());
}

TEST_F(FirstVisitFixture, ThePlayerPlantsConfirmsAndHarvestsTheFirstFlower) {
    enterGarden();
    at(kPlayersTurn + 0.1);
    ASSERT_TRUE(game.tap("flowerBtn"));
    EXPECT_EQ(cloud(), kPickLine);
    game.advance(0.85 + kHandArrives);
    EXPECT_TRUE(handOn(garden().selectItemLogic->itemImage->gameObject())) << "and then at the shelf";

    ASSERT_TRUE(game.tap("itemImage"));
    ASSERT_EQ(flowers().childCount(), 2u);
    const floweTouchLogic& planted = *flowerOf(1).getComponent<floweTouchLogic>();
    EXPECT_EQ(planted.flowerID, 0);
    // The idle record waited at y -1.3; the pick moves it to -1 and keeps x at -3.
    expectNear(planted.transform().localPosition(), {-3, -1, 0});
    EXPECT_EQ(ReturnInfo::flowersHave, (FloatArrayList{{0, 300, -3, -1, 1, 1}}));
    game.advance(0.6);
    EXPECT_EQ(cloud(), kPlantLine);
    game.advance(kHandArrives);
    EXPECT_TRUE(handOn(flowerOf(1)));

    // Let go early: the confirmation comes at once and only once.
    tapFlower(flowerOf(1));
    EXPECT_EQ(cloud(), kConfirmLine);
    EXPECT_TRUE(pressHandling(hub().ActionButton.get()));
    ASSERT_TRUE(game.tap("ActionButton"));
    EXPECT_FALSE(GardenLogic::moveFlower) << "the confirm picture ends the placing";
    EXPECT_EQ(cloud(), kHarvestLine);
    EXPECT_FALSE(garden().movieInProgress);
    // Runs past the 7 s step, which would bring the confirm line back if letting go early had not
    // cancelled it.
    game.advance(7.5);
    EXPECT_EQ(cloud(), kHarvestLine) << "the 7 s step does not come again";
    EXPECT_FALSE(pressHandling(hub().ActionButton.get()));
    EXPECT_TRUE(handOn(flowerOf(1))) << "the hand stays on the flower";

    // Read before the tap, since the coins are counted only after a wait while the tutorial ends
    // at the tap itself.
    const int before = info().getCoinNumber();
    tapFlower(flowerOf(1));
    EXPECT_EQ(cloud(), kFirstCoins);
    EXPECT_EQ(tutorialsDone(), 1u);
    EXPECT_FALSE(garden().movieRunning);
    EXPECT_FALSE(hand().activeSelf());
    EXPECT_TRUE(rooms().isClickableSwitcher()) << "the arrows are free again";
    for (const engine::GameObject* b :
         {hub().butterflyBtn.get(), hub().puzzleBtn.get(), garden().coinsBuy.get(), garden().selectorUp.get(),
          garden().minimizeSelector.get()})
        EXPECT_TRUE(hitTesting(b)) << b->name();
    EXPECT_TRUE(garden().imgBonusHolder->enabled());
    game.advance(kCoinsLanded);
    EXPECT_EQ(info().getCoinNumber() - before, 3);
    EXPECT_TRUE(saveFile().exists(keys::firstHarvest));
}

TEST_F(FirstVisitFixture, ARefusedHarvestEndsTheTutorialAndTheNextHomeStartPreparesItAgain) {
    enterGarden();
    engine::GameObject& planted = plantAndLetGo();
    ASSERT_TRUE(game.tap("ActionButton"));
    // A 305 bought and planted before the first harvest.
    ReturnInfo::addFlowerToList(1, 305, 0, 0, 1, 0, true);
    garden().activateBoughtFlower(305);
    // The key ends in the planted flower's id, 0; with the value 1 the harvest is refused.
    saveFile().saveInt("flower0", 1); // the flower clock says no
    const int before = info().getCoinNumber();
    // The refusal comes on the press alone, so the line is checked before the release.
    pointer(Kind::PointerDown, screenOf(planted));
    EXPECT_EQ(cloud(), kNeedInternet) << "the last line: no coins are claimed";
    pointer(Kind::PointerUp, screenOf(planted));
    EXPECT_TRUE(world().find("noInternet_NOFF"));
    EXPECT_FALSE(garden().movieRunning);
    EXPECT_TRUE(rooms().isClickableSwitcher());
    // The tutorial counts as done even though nothing was paid; only the missing firstHarvest key
    // tells this case from a real harvest.
    EXPECT_EQ(tutorialsDone(), 1u);
    game.advance(kCoinsLanded);
    EXPECT_EQ(info().getCoinNumber(), before);
    EXPECT_FALSE(saveFile().exists(keys::firstHarvest));

    // What the next home start does while no first harvest exists.
    garden().createRandomFlowers();
    EXPECT_TRUE(garden().movieRunning);
    // The planted 300 is dropped, the 305 turns idle and is renumbered from 1 to 0, and a fresh
    // 300 is added behind it with id 1.
    EXPECT_EQ(ReturnInfo::flowersHave, (FloatArrayList{{0, 305, 0, -1, 1, 0}, {1, 300, -3, -1.3f, 1, 0}}));
    EXPECT_EQ(info().itemStockGet(305), 1) << "the planted 305 back in stock";
}

TEST_F(FirstVisitFixture, AHarvestAfterATutorialThatPaidNothingFreesTheArrows) {
    enterGarden();
    engine::GameObject& planted = plantAndLetGo();
    ASSERT_TRUE(game.tap("ActionButton"));
    saveFile().saveInt("flower0", 1);
    tapFlower(planted);
    ASSERT_FALSE(garden().movieRunning);
    switchTo(1);
    switchTo(kGarden);
    // The tutorial flag is already down here, so it is the missing firstHarvest key that locks the
    // arrows on entry.
    ASSERT_FALSE(rooms().isClickableSwitcher()) << "the garden holds the player until the first harvest";
    game.advance(3);
    // With the value back at 0 the same flower can be harvested, which writes the key and frees
    // the arrows at once.
    saveFile().saveInt("flower0", 0);
    tapFlower(planted);
    EXPECT_TRUE(saveFile().exists(keys::firstHarvest));
    EXPECT_TRUE(rooms().isClickableSwitcher());
}

TEST_F(FirstVisitFixture, AnEventOrTheMainTutorialKeepsTheCatWaiting) {
    for (int blocker = 0; blocker < 2; ++blocker) {
        // Exactly one of the two flags is up in each pass: the event in pass 0, the main tutorial
        // in pass 1.
        hub().randomEventsS->randomEventRunning = blocker == 0;
        DogPlayLogic::tutorialRunning = blocker == 1;
        enterGarden();
        // Half a second after the first step would have come, so its absence shows that it was
        // held back.
        at(1);
        EXPECT_FALSE(garden().movieInProgress) << blocker;
        EXPECT_TRUE(garden().movieRunning) << "still pending";
        hub().randomEventsS->randomEventRunning = false;
        DogPlayLogic::tutorialRunning = false;
        // Leaves the garden so that the next pass enters it afresh and gets a new zero point.
        switchTo(1);
    }
}

} // namespace
} // namespace paw::test
