/*
 * Drives the item shelf through stock, taps and tutorial steps, and checks which item, picture and
 * texts it shows. Tests first set the stock and then open the shelf for a kind, since opening is
 * what picks the slot from the stock held. A tap on an item uses it up and reopens the shelf,
 * while a tap on the add slot leads to the store. The tutorial and the garden movie can block
 * either path, so several tests repeat the same tap with the block on and off.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/shop/ItemTint.hpp"

namespace paw::test {
namespace {

using Shelf = ShopFixture;
// Kinds of shelf, passed as the second argument when the shelf opens; the store uses the same
// numbers for its pages.
constexpr int kFood = 3, kMasks = 0, kBlankets = 1;
constexpr int kBeef = 61, kApple = 100;

// Slot 0 is the add slot and the items follow by rising id, so beef (61) is slot 1 and apple (100)
// is slot 2. Clicks go 2, 1, 0 and then wrap round to 2.
TEST_F(Shelf, TheFoodShelfOpensOnTheHighestIdAndStepsDownThroughTheAddSlot) {
    stock({{kBeef, 2}, {kApple, 1}});
    shelf().setShowSelectItemCorrect(0, kFood);
    EXPECT_TRUE(shelf().Items_General_NOFF->activeSelf());
    EXPECT_EQ(shelf().itemNumber, kApple);
    EXPECT_EQ(shelf().clickNumber, 2);
    EXPECT_EQ(sprite(), "Items/" + ReturnInfo::getItemImgName(kApple));
    EXPECT_EQ(shelf().stocTxt->text(), "1x");
    shelf().onClick(0);
    EXPECT_EQ(shelf().itemNumber, kBeef);
    EXPECT_EQ(shelf().clickNumber, 1);
    EXPECT_EQ(shelf().stocTxt->text(), "2x");
    shelf().onClick(0);
    EXPECT_EQ(shelf().clickNumber, 0);
    EXPECT_EQ(sprite(), "add");
    EXPECT_FALSE(shown(shelf().stocTxt));
    shelf().onClick(0);
    EXPECT_EQ(shelf().itemNumber, kApple);
    EXPECT_EQ(shelf().clickNumber, 2);
}

TEST_F(Shelf, TappingTheLastAppleUsesItDropsItInTheBowlAndReopensOnBeef) {
    stock({{kBeef, 2}, {kApple, 1}});
    // Emptied so that the list compared below holds this one use and nothing from the scene's
    // start.
    info().itemsUsed.clear();
    shelf().setShowSelectItemCorrect(0, kFood);
    shelf().onItemClick();
    EXPECT_EQ(info().itemStockGet(kApple), 0);
    EXPECT_EQ(info().itemsUsed, (ReturnInfo::IntList{kApple}));
    EXPECT_EQ(shelf().dropItemsFoodWater->itemHolderList, (std::vector<int>{kApple}));
    EXPECT_TRUE(ReturnInfo::foodToRestore);
    // With the last apple gone beef is the sole item left, so the shelf falls back to it, yet the
    // last selection recorded for food is still the apple that was used.
    EXPECT_EQ(shelf().itemNumber, kBeef);
    EXPECT_EQ(shelf().clickNumber, shelf().shelfSize);
    EXPECT_EQ(info().getlastItemSelected(kFood), kApple);
}

// A step that consumes also moves the tutorial on by one, as 20 to 21; at step 30 the tap changes
// neither the stock nor the step.
TEST_F(Shelf, DuringTheTutorialOnlyItsFeedingStepsConsume) {
    struct Case {
        int step;
        bool consumes;
        int stepAfter;
    };
    for (const Case c : {Case{30, false, 30}, Case{20, true, 21}, Case{22, true, 23}, Case{49, true, 50},
                         Case{51, true, 52}}) {
        stock({{kBeef, 3}});
        shelf().setShowSelectItemCorrect(0, kFood);
        // Set after the shelf is open, so the step affects the tap and not the opening.
        tutorialAt(c.step);
        shelf().onItemClick();
        EXPECT_EQ(info().itemStockGet(kBeef), c.consumes ? 2 : 3) << c.step;
        EXPECT_EQ(tutorialStep(), c.stepAfter) << c.step;
        // The flag is static and would stay set into the next round, where the shelf is opened
        // before a step is chosen.
        DogPlayLogic::tutorialRunning = false;
    }
}

TEST_F(Shelf, MasksShowNoLevelAndBlanketsShowTheirs) {
    for (int mask = 1; mask <= 6; ++mask) {
        stock({{mask, 1}});
        shelf().setShowSelectItemCorrect(1, kMasks);
        EXPECT_FALSE(shown(shelf().lvlTxt)) << mask;
        EXPECT_FALSE(shown(shelf().stocTxt)) << mask;
    }
    for (int level = 1; level <= 6; ++level) {
        // Blanket ids start at 20, so level 1 is id 20 and level 6 is id 25; id 22 shows "lvl.3".
        stock({{19 + level, 1}});
        shelf().setShowSelectItemCorrect(20, kBlankets);
        EXPECT_TRUE(shown(shelf().lvlTxt));
        EXPECT_EQ(shelf().lvlTxt->text(), "lvl." + std::to_string(level));
    }
}

TEST_F(Shelf, AnEmptyShelfTappedOpensTheStoreOnItsPage) {
    stock({});
    shelf().setShowSelectItemCorrect(1, kMasks);
    EXPECT_EQ(sprite(), "add");
    shelf().onItemClick();
    EXPECT_TRUE(store().storeMasks_NOFF->activeSelf());
    EXPECT_TRUE(store().mask_NOFF->activeSelf());
}

TEST_F(Shelf, WhileTheGardenMovieRunsAnEmptyShelfOpensNoStore) {
    GardenLogic& garden = *shelf().gardenLogicS;
    garden.switchHouses->position = GardenLogic::gardenRoom;
    garden.movieRunning = true;
    // The movie counts as running here with both the room and the flag set; the assertion makes
    // sure of that before the refusal is tested.
    ASSERT_TRUE(garden.isMovieRunning());
    stock({});
    shelf().setShowSelectItemCorrect(1, kMasks);
    shelf().onItemClick();
    EXPECT_FALSE(store().storeMasks_NOFF->activeSelf());
    EXPECT_FALSE(store().mask_NOFF->activeSelf());
    // The same tap on the same shelf now succeeds, which shows that the movie was the one thing
    // holding it back.
    garden.movieRunning = false;
    shelf().onItemClick();
    EXPECT_TRUE(store().storeMasks_NOFF->activeSelf()) << "once the movie is over it opens";
}

TEST_F(Shelf, InTheTutorialAnEmptyShelfOpensTheStoreOnlyAtItsStep) {
    for (int step : {500, 501}) {
        stock({});
        // Closes what an earlier round may have opened, so the page seen active comes from this
        // tap.
        store().resetStoreOpened();
        shelf().setShowSelectItemCorrect(1, kMasks);
        tutorialAt(step);
        shelf().onItemClick();
        EXPECT_EQ(store().storeMasks_NOFF->activeSelf(), step == 501) << step;
        // Step 501 moves on to 502 as the store opens; step 500 stays where it is.
        EXPECT_EQ(tutorialStep(), step == 501 ? 502 : step);
        DogPlayLogic::tutorialRunning = false;
    }
}

TEST_F(Shelf, TheButterflyAndFertiliserPagesOpenOnTheirOwnPictures) {
    constexpr int kButterflies = 400, kFertilisers = 500;
    // Fertilisers: the one chosen last, even when none is left.
    stock({{501, 2}, {502, 0}});
    info().lastItemSelectedSave(kFertilisers, 502);
    shelf().setShowSelectItemCorrect(0, kFertilisers);
    EXPECT_EQ(shelf().itemNumber, 502);
    EXPECT_EQ(sprite(), "Garden/" + ReturnInfo::getItemImgName(502));
    EXPECT_EQ(shelf().itemImage->color(), engine::Color::white());

    // Butterflies: one step up from where the shelf stood, tinted with the butterfly shown.
    stock({{403, 1}, {407, 1}});
    // Starting from slot 1 the opening moves to slot 2, which is the second id in order: 403 is
    // slot 1 and 407 is slot 2.
    shelf().clickNumber = 1;
    shelf().setShowSelectItemCorrect(0, kButterflies);
    EXPECT_EQ(shelf().clickNumber, 2);
    EXPECT_EQ(shelf().itemNumber, 407);
    // Butterflies share one picture and differ by tint, so the colour has to be checked as well;
    // fertilisers have a picture of their own and stay white.
    EXPECT_EQ(sprite(), "Garden/but");
    EXPECT_EQ(shelf().itemImage->color(), shop::tintOf(ReturnInfo::getButColor(407)));
    EXPECT_EQ(shelf().stocTxt->text(), "1x");
}

TEST_F(Shelf, MaximisingEndsMiniModeSoHidingSlidesTheShelfOut) {
    stock({{kBeef, 1}});
    shelf().setShowSelectItemCorrect(0, kFood);
    shelf().onMinimize();
    EXPECT_TRUE(shelf().animator->getBool("mini"));
    shelf().hideItemSelector();
    // Hiding takes time to play out, so the active state is read a second later, both here and
    // after maximising.
    game.advance(1);
    EXPECT_TRUE(shelf().Items_General_NOFF->activeSelf()) << "mini mode leaves the small shelf on screen";
    shelf().onMaximize();
    EXPECT_FALSE(shelf().animator->getBool("mini"));
    shelf().hideItemSelector();
    game.advance(1);
    EXPECT_FALSE(shelf().Items_General_NOFF->activeSelf());
}

TEST_F(Shelf, TheBedroomButtonsOpenTheBlanketAndMaskShelves) {
    // One blanket (22) and one mask (3), so each button has exactly one item of its kind to land
    // on.
    stock({{22, 1}, {3, 1}});
    auto& sleep = *world().find("SleepLogic")->getComponent<SleepLogic>();
    sleep.onBtnClickCallSelector_BLANKET();
    EXPECT_EQ(shelf().storeSelectInt, kBlankets);
    EXPECT_EQ(shelf().itemNumber, 22);
    sleep.onBtnClickCallSelector_MASK();
    EXPECT_EQ(shelf().storeSelectInt, kMasks);
    EXPECT_EQ(shelf().itemNumber, 3);
    EXPECT_EQ(store().setStoreToOpen, kMasks);
}

} // namespace
} // namespace paw::test
