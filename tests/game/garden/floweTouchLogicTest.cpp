/*
 * Drives flowers in the bed by pointer and checks harvest pay, refusals, dragging, fertiliser
 * bursts and animation. A press harvests in the plain garden, but after pressFlowerButton() it
 * picks the flower up to be moved. Most tests write ReturnInfo::flowersHave first and then switch
 * to the garden, which builds its flowers from that list. Coins are counted as they land, so
 * balances are compared only after game time has been advanced.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "engine/ui/Image.hpp"

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;

// Long enough for twelve bursts of twelve coins to land and be counted.
constexpr double kCoinsLanded = 12;

TEST_F(GardenFixture, AHarvestPaysItsBurstsTimesItsLevel) {
    harvested();
    // Each pair is a level and its pay, bursts times level: level 3 gives 6 x 3 = 18, level 5
    // gives 8 x 5 = 40, level 11 gives 14 x 11 = 154 and level 12 gives 12 x 12 = 144. The pay is
    // not monotonic, so both sides of the drop are listed.
    const std::pair<int, int> paid[] = {{1, 3}, {2, 8}, {3, 18}, {4, 32}, {5, 40}, {11, 154}, {12, 144}};
    for (const auto& [level, coins] : paid)
        ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), 300, 0, -1, level, 1,
                                    false);
    switchTo(kGarden);
    // Seven flowers and child 0, which is not one of them; hence the i + 1 below. The touch
    // component sits on the first child of each flower entry.
    ASSERT_EQ(flowers().childCount(), 8u);
    for (size_t i = 0; i < std::size(paid); ++i) {
        floweTouchLogic& flower =
            *flowers().getChild(i + 1)->getChild(0)->gameObject().getComponent<floweTouchLogic>();
        ASSERT_EQ(flower.lvl, paid[i].first);
        // Read anew for each flower, after the previous one's coins have all landed, so no late
        // coin is credited to the wrong level.
        const int before = info().getCoinNumber();
        flower.onPointerDown({});
        game.advance(kCoinsLanded);
        EXPECT_EQ(info().getCoinNumber() - before, paid[i].second) << "level " << paid[i].first;
        EXPECT_EQ(saveFile().loadInt("flower" + std::to_string(flower.flowerID)), 1);
    }
}

TEST_F(GardenFixture, ATapWithinTwoSecondsOfAHarvestReachesNothing) {
    saveFile().remove(keys::firstHarvest); // the first harvest, with the tutorial bed left out
    *ReturnInfo::flowersHave = {{0, 302, 0, -1, 1, 1}};
    switchTo(kGarden);
    floweTouchLogic& flower = newestFlower();
    const int before = info().getCoinNumber();
    EXPECT_FALSE(info().hasCollectedAtLeastOneFlower());
    flower.onPointerDown({});
    game.advance(1);
    // The second tap comes one second after the first, inside the two-second window. Had it
    // counted, the balance would have risen by more than the 3 coins of one level-1 harvest.
    flower.onPointerDown({});
    game.advance(kCoinsLanded);
    EXPECT_EQ(info().getCoinNumber() - before, 3);
    EXPECT_EQ(saveFile().loadInt("firstHarvest"), 1) << "the first harvest ends the garden tutorial";
}

TEST_F(GardenFixture, ARefusedHarvestPaysNothingAndDuringTheTutorialSaysWhy) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 302, 0, -1, 1, 1}};
    switchTo(kGarden);
    // True goes with a refusal here, so this is a precondition: without it the tap below could pay
    // and the test would prove nothing.
    ASSERT_TRUE(ReturnInfo::canCollectCoinsFlowers(0)) << "harvested in this growth period";
    garden().movieRunning = true;
    const int before = info().getCoinNumber();
    newestFlower().onPointerDown({});
    game.advance(kCoinsLanded);
    EXPECT_EQ(info().getCoinNumber(), before);
    engine::GameObject* notice = world().find("noInternet_NOFF");
    ASSERT_NE(notice, nullptr) << "the tutorial's refusal opens the no-internet notice";
    garden().movieRunning = false;
}

TEST_F(GardenFixture, AFlowerDroppedWhereNoFlowerMayStandFallsToTheSoil) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 304, 0, -1, 1, 1}};
    switchTo(kGarden);
    // Puts the garden in the mode where a press lifts a flower instead of harvesting it; the
    // moveObject check below relies on it.
    pressFlowerButton();
    floweTouchLogic& flower = newestFlower();
    auto* look = flower.colorMaterial.get();
    const engine::Vector2 grab = screenOf(flower.gameObject());
    pointer(Kind::PointerDown, grab);
    ASSERT_TRUE(flower.moveObject);
    // The edge collider is on only while a flower is being dragged; the last line of the test
    // checks that the drop turns it off.
    EXPECT_TRUE(garden().edgeColiderFlower->enabled());

    // Up in the sky: no bed under the probe.
    pointer(Kind::PointerMove, {grab.x, grab.y + 250});
    game.frame();
    EXPECT_FALSE(flower.passIsOnFloor);
    // Red at 0 tints the flower to show it may not be dropped here; the drop restores it to 1.
    EXPECT_EQ(look->color().r, 0);

    // Over the pet's spot: bed and "extra6".
    const engine::Vector2 petSpot = screenOf(*world().find("extra6"));
    pointer(Kind::PointerMove, petSpot);
    game.frame();
    // Touching the bed is not enough: the contact with "extra6" overrules it.
    EXPECT_FALSE(flower.passIsOnFloor);
    const float x = flower.transform().localPosition().x;
    pointer(Kind::PointerUp, petSpot);
    EXPECT_FALSE(flower.moveObject);
    EXPECT_EQ(look->color().r, 1);
    // The fall is straight down: x stays as it was at release and y becomes -1, the soil line. The
    // saved record holds that corrected place, not the point of release.
    EXPECT_NEAR(flower.transform().localPosition().x, x, 1e-4f);
    EXPECT_NEAR(flower.transform().localPosition().y, -1, 1e-4f);
    EXPECT_EQ(saveFile().loadFloatArrayList("flowerList"),
              (ReturnInfo::FloatArrayList{{0, 304, x, -1, 1, 1}}));
    EXPECT_FALSE(garden().edgeColiderFlower->enabled());
}

TEST_F(GardenFixture, AFlowerDroppedOnTheBedStaysWhereItWasLet) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 304, 1, -1, 1, 1}};
    switchTo(kGarden);
    pressFlowerButton();
    floweTouchLogic& flower = newestFlower();
    const engine::Vector2 grab = screenOf(flower.gameObject());
    pointer(Kind::PointerDown, grab);
    // A little to the side, over the bed far from the pet.
    const engine::Vector2 bed = screenOf(*world().find("Floor"));
    // The probe stands about 90 pixels above the finger.
    const engine::Vector2 spot{grab.x + 60, bed.y - 90};
    // Screen y grows upwards, so a finger 90 pixels below the bed's centre brings the probe level
    // with it.
    pointer(Kind::PointerMove, spot);
    game.frame();
    ASSERT_TRUE(flower.passIsOnFloor);
    const engine::Vector3 at = flower.transform().localPosition();
    pointer(Kind::PointerUp, spot);
    // No fall to -1 this time: on a permitted spot both coordinates are kept, and the record takes
    // them as they are.
    expectNear(flower.transform().localPosition(), {at.x, at.y, 0});
    EXPECT_EQ(ReturnInfo::flowersHave[0], (ReturnInfo::FloatArray{0, 304, at.x, at.y, 1, 1}));
}

TEST_F(GardenFixture, AFertilisedFlowerKeepsItsFertiliserBurstsUntilTheGardenIsBuiltAgain) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 300, 0, -1, 12, 1}, {1, 300, 1, -1, 4, 1}};
    switchTo(kGarden);
    auto set = [this](size_t i) {
        return flowers().getChild(i + 1)->gameObject().getComponent<FlowerLogicSet>();
    };
    EXPECT_EQ(set(0)->floweTouchLogicS->coinAmount, 12);
    EXPECT_EQ(set(0)->transform().localScale().x, 217.5f);
    EXPECT_EQ(set(1)->floweTouchLogicS->coinAmount, 8);
    set(1)->updateFlowerNow(1, 300, 5);
    // The same level has 8 bursts when the garden builds the flower, as the 40 coins of level 5
    // show. An update in place sets 4 instead, so the next harvest would pay 4 x 5 = 20.
    EXPECT_EQ(set(1)->floweTouchLogicS->coinAmount, 4) << "4 to 5 by fertiliser";
    EXPECT_EQ(set(1)->transform().localScale().x, 165);
    set(1)->updateFlowerNow(1, 300, 12);
    // Level 12 gives 12 bursts by either route, so here the update and a rebuild agree.
    EXPECT_EQ(set(1)->floweTouchLogicS->coinAmount, 12);
    EXPECT_EQ(set(1)->floweTouchLogicS->lvl, 12);
}

TEST_F(GardenFixture, FlowersSwayAndBendAtSpeedsOfTheirOwn) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 300, 0, -1, 1, 1}};
    switchTo(kGarden);
    engine::Animator& a = *newestFlower().animator;
    EXPECT_TRUE(a.getBool("main"));
    // Speeds are checked as ranges because each flower has its own: 0.3 to 1 while idle, 2 to 4
    // while bending.
    EXPECT_GE(a.speed(), 0.3f);
    EXPECT_LE(a.speed(), 1.0f);
    a.setTrigger("bend");
    // The trigger only takes effect when the animator is updated, so a frame must run before the
    // state is read.
    game.frame();
    EXPECT_EQ(a.currentStateName(), "bend");
    EXPECT_FALSE(a.getBool("main")) << "off once the idle state is left";
    EXPECT_GE(a.speed(), 2.0f);
    EXPECT_LE(a.speed(), 4.0f);
}

} // namespace
} // namespace paw::test
