/*
 * Opens the fertiliser selector over a prepared garden and checks stepping between flowers,
 * applying, and putting the lifted flower back. The selected flower travels from the bed to the
 * selector's centerPos, and it returns to the soil when the player steps on, closes the selector
 * or cancels the garden modes. Stock and flower records are static in ReturnInfo, so the fixture
 * sets both before entering the garden. Some tests tap the buttons on screen, others call the
 * click handlers directly.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/garden/flowerSelectLogicFert.hpp"
#include "game/garden/showTXT.hpp"

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;
using FloatArrayList = ReturnInfo::FloatArrayList;

constexpr std::string_view kCanApply = flowerSelectLogicFert::canApplyIcon;
constexpr std::string_view kCannot = flowerSelectLogicFert::cannotApplyIcon;

struct FertFixture : GardenFixture {
    // A returning player's garden with these flowers and that much of one fertiliser, the selector
    // opened for it.
    void gardenWith(FloatArrayList flowerRecords, int fert, int stock) {
        harvested();
        ReturnInfo::flowersHave = std::move(flowerRecords);
        // The setter adds to the stock, so the difference is passed: with 3 units held and 2
        // wanted, it gets -1. The result is the wanted stock whatever was there before.
        ReturnInfo::itemStockSetStatic(fert, stock - ReturnInfo::itemStockGetStatic(fert));
        switchTo(kGarden);
        garden().onFertClicked(fert);
        game.frame();
    }
    flowerSelectLogicFert& selector() { return *garden().flowerSelectLogicFertyS; }
    std::string icon() { return selector().imageSetCheckMark->activeSprite(); }
    std::string message() { return selector().showText->getComponent<showTXT>()->text->text(); }
    // Counts from 1, since child 0 of the bed is not a flower.
    floweTouchLogic& flower(size_t child) {
        return *flowers().getChild(child)->getChild(0)->gameObject().getComponent<floweTouchLogic>();
    }
    // Null when nothing is selected, as in an empty bed.
    engine::Transform* selected() { return selector().flowerGet.get(); }
    engine::GameObject& part(std::string_view name) {
        return selector().transform().getChild(0)->find(name)->gameObject();
    }
    // Goes through the real pointer path, so the button must be on screen where it is tapped.
    void tap(std::string_view name) {
        const engine::Vector2 at = screenOf(part(name));
        pointer(Kind::PointerDown, at);
        pointer(Kind::PointerUp, at);
    }
};

TEST_F(FertFixture, BasicFertiliserLiftsALevelFourFlowerToFive) {
    gardenWith({{0, 302, 0.5f, -1, 4, 1}}, 500, 2);
    ASSERT_EQ(selected(), &flower(1).transform());
    EXPECT_EQ(icon(), kCanApply);
    EXPECT_EQ(part("fertBag").getComponent<engine::Image>()->activeSprite(), "Garden/fertBas");

    tap("apply");
    EXPECT_EQ(message(), "Upgraded to level.5");
    EXPECT_TRUE(selector().upgradeSfx->activeSelf());
    EXPECT_FLOAT_EQ(flowers().getChild(1)->localScale().x, 165);
    EXPECT_EQ(flower(1).lvl, 5);
    // Level 5 reached by fertiliser has 4 bursts, not the 8 it has when the garden is built.
    EXPECT_EQ(flower(1).coinAmount, 4) << "the next harvest's bursts";
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(500), 1);
    EXPECT_EQ(ReturnInfo::flowersHave, (FloatArrayList{{0, 302, 0.5f, -1, 5, 1}}))
        << "saved with its place in the bed, not the lift point";
    EXPECT_EQ(icon(), kCanApply) << "one unit left for a level-5 flower";
}

TEST_F(FertFixture, ALevelElevenFlowerLooksRefusedYetTakesOneMoreThenSaysMax) {
    // The icon and the handler have different limits: at level 11 the icon already refuses, yet a
    // press still works. Fertiliser 503 adds four levels, 11 to 15, and only then does the handler
    // refuse.
    gardenWith({{0, 302, 0, -1, 11, 1}}, 503, 5);
    EXPECT_EQ(icon(), kCannot);
    // Called directly, so the press does not depend on what the icon shows.
    selector().onClickApply();
    EXPECT_EQ(flower(1).lvl, 15);
    EXPECT_EQ(message(), "Upgraded to level.15");
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(503), 4);

    selector().onClickApply();
    EXPECT_EQ(message(), "Max level!");
    EXPECT_EQ(flower(1).lvl, 15);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(503), 4) << "a refused press uses nothing";
    EXPECT_EQ(icon(), kCannot);
}

TEST_F(FertFixture, TheLastUnitClosesTheIconAndTheNextPressIsDead) {
    gardenWith({{0, 302, 0, -1, 2, 1}}, 501, 1);
    EXPECT_EQ(icon(), kCanApply);
    selector().onClickApply();
    // Fertiliser 501 adds two levels, where 500 adds one.
    EXPECT_EQ(flower(1).lvl, 4);
    EXPECT_EQ(icon(), kCannot);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(501), 0);
    selector().onClickApply();
    EXPECT_EQ(flower(1).lvl, 4);
    // The dead press leaves the earlier message standing; it writes none of its own.
    EXPECT_EQ(message(), "Upgraded to level.4");

    // Selected with nothing in stock, the icon says so at once.
    selector().onClickUP();
    EXPECT_EQ(icon(), kCannot);
}

TEST_F(FertFixture, StepsWrapBothWaysAndAReopenedSelectorStartsAtTheFirstFlower) {
    gardenWith({{0, 302, -2, -1, 1, 1}, {1, 302, 0, -1, 1, 1}, {2, 302, 2, -1, 1, 1}}, 500, 3);
    ASSERT_EQ(selector().numberFlowersInParent, 3);
    // Positions run from 1 to 3. Down from 1 wraps to 3, up from 3 wraps to 1, and two more steps
    // up end at 3 again.
    tap("down");
    EXPECT_EQ(selector().clickIT, 3);
    EXPECT_EQ(selected(), &flower(3).transform());
    tap("up");
    EXPECT_EQ(selector().clickIT, 1);
    EXPECT_EQ(selected(), &flower(1).transform());
    tap("up");
    tap("up");
    EXPECT_EQ(selector().clickIT, 3);

    // The first pass closes the selector on flower 3 and the second on flower 2, so the start at 1
    // cannot be left over from where it was closed.
    for (int open = 0; open < 2; ++open) {
        tap("close");
        garden().onFertClicked(500);
        EXPECT_EQ(selector().clickIT, 1);
        selector().onClickUP();
        EXPECT_EQ(selected(), &flower(2).transform());
    }
    // Every flower stepped past went back to its place.
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(flower(i).transform().localPosition().y, -1);
}

TEST_F(FertFixture, TheFlowerArrivesWithinHalfASecondAndClosingMidwayPutsItOnTheSoil) {
    // Standing above the soil line, as a flower dropped on the bed's top edge may.
    gardenWith({{0, 302, 1.5f, -0.5f, 1, 1}}, 500, 1);
    const engine::Vector3 bedPlace = flower(1).transform().position();
    game.advance(0.1);
    const float midway = engine::Vector3::distance(flower(1).transform().position(), selector().centerPos);
    // Proves the flower is still travelling when the selector closes; had it arrived, the
    // interrupted case would go untested.
    EXPECT_GT(midway, 1);
    tap("close");
    // It lands on the soil line at y -1, not at its earlier -0.5, and the record is saved with the
    // new height. Only x is kept.
    expectNear(flower(1).transform().localPosition(), {1.5f, -1, 0});
    EXPECT_EQ(saveFile().loadFloatArrayList("flowerList"), (FloatArrayList{{0, 302, 1.5f, -1, 1, 1}}));
    EXPECT_FALSE(garden().ribbon->activeSelf());
    EXPECT_TRUE(garden().itemSelectorGeneral->activeSelf());
    EXPECT_FALSE(part("close").activeInHierarchy());

    garden().onFertClicked(500);
    game.advance(0.5);
    expectNear(flower(1).transform().position(), selector().centerPos);
    EXPECT_FALSE(selector().startLerping);
    // Guards the test itself: if the two heights were equal, the arrival check would say little.
    EXPECT_NE(bedPlace.y, selector().centerPos.y);
}

TEST_F(FertFixture, AnEmptyBedShowsTheBagClosedAndNothingWorks) {
    gardenWith({}, 500, 2);
    EXPECT_TRUE(part("fertBag").activeInHierarchy());
    // Two units are in stock, so the refusal comes from the missing flower alone.
    EXPECT_EQ(icon(), kCannot);
    tap("up");
    tap("down");
    tap("apply");
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(500), 2);
}

TEST_F(FertFixture, EndingTheGardenModesPutsTheLiftedFlowerBack) {
    gardenWith({{0, 302, 0, -1, 1, 1}}, 500, 1);
    game.advance(0.5);
    // Cancelling must do the same work as the close button, or the flower would be left hanging at
    // the lift point.
    garden().onCancelGamesCall();
    expectNear(flower(1).transform().localPosition(), {0, -1, 0});
    EXPECT_FALSE(part("apply").activeInHierarchy());
}

} // namespace
} // namespace paw::test
