/*
 * Drives the room's paint, pattern, carpet and toy controls by calling YourRoomLogic's handlers
 * directly in a started game. The handlers take little as arguments: which surface they act on
 * comes from itemID or itemIDbuild, so the tests set that field first and call the handler after
 * it. Results are read back from the widgets, the coin count, the preferences and the save file,
 * whose keys end in the breed or in the breed and a surface number.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

using engine::Color;

struct YourRoom : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
    }
    // Looks the component up again on each call and dereferences it unchecked, so it works only
    // while the home scene with its buttons object is loaded.
    MainButtonsLogic& hub() {
        return *game.world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
    }
    YourRoomLogic& room() { return *hub().yourRoomLogicS; }
    ReturnInfo& info() { return *ReturnInfo::Instance(); }
    // Brings the balance to n by passing the difference: with 16 coins held, coins(17) passes 1. A
    // target below the balance passes a negative amount under the same "+".
    void coins(int n) { info().coinHandler("+", n - info().getCoinNumber()); }
    int pref(const std::string& key) { return game.preferences().getInt(key); }
    // Reads the right arrow only and lets it stand for both.
    bool arrowsReact() {
        const engine::GameObject* arrow = hub().switchHousesLogicS->right.get();
        return arrow->getComponent<engine::Button>()->interactable();
    }
    // The tolerance of 0.0001 absorbs float rounding, and a check per channel shows which one is
    // off.
    static void expectColor(Color c, Color want) {
        EXPECT_NEAR(c.r, want.r, 1e-4f);
        EXPECT_NEAR(c.g, want.g, 1e-4f);
        EXPECT_NEAR(c.b, want.b, 1e-4f);
        EXPECT_NEAR(c.a, want.a, 1e-4f);
    }
};

TEST_F(YourRoom, TheFirstPaintIsFreeAndTheNextShowsTheOffer) {
    room().onColorBtnClick();
    EXPECT_TRUE(room().colorPick_NOFF->activeSelf()) << "the wheel opens without an offer";
    EXPECT_FALSE(room().colorBuyWindow->activeSelf());
    EXPECT_FALSE(arrowsReact()) << "the room arrows are locked";
    EXPECT_EQ(pref("firstColor"), 1);
    // Closed by hand so that the next click starts with the wheel hidden; otherwise the check
    // after it could not tell whether that click opened it.
    room().colorPick_NOFF->setActive(false);

    room().onColorBtnClick();
    EXPECT_FALSE(room().colorPick_NOFF->activeSelf());
    EXPECT_TRUE(room().colorBuyWindow->activeSelf());
    // The same window also has a random event form, so both buttons are checked to tell which form
    // is up.
    const WatchAnAddLogic& offer = *room().colorBuyWindow->getComponent<WatchAnAddLogic>();
    EXPECT_TRUE(offer.watchAddColorBtn->activeSelf()) << "the offer in its colour form";
    EXPECT_FALSE(offer.watchAddRandomEventBtn->activeSelf());
    EXPECT_EQ(offer.textTop->text(), "Out of color!");
    EXPECT_EQ(offer.colorPriceText->text(), "17");

    // One coin below the price of 17: the purchase must take nothing and open nothing. With
    // exactly 17 it goes through and leaves 0.
    coins(16);
    room().onBuyPaintWithCoins();
    EXPECT_EQ(info().getCoinNumber(), 16) << "17 coins are needed";
    EXPECT_FALSE(room().colorPick_NOFF->activeSelf());
    EXPECT_TRUE(room().colorBuyWindow->activeSelf()) << "the offer stays";
    coins(17);
    room().onBuyPaintWithCoins();
    EXPECT_EQ(info().getCoinNumber(), 0);
    EXPECT_TRUE(room().colorPick_NOFF->activeSelf());
    EXPECT_FALSE(room().colorBuyWindow->activeSelf());
}

TEST_F(YourRoom, OfflineTheAdShowsTheNoInternetWindowAndTheRewardOpensTheWheel) {
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    room().onWatchAdd();
    EXPECT_TRUE(game.find("noInternet_NOFF"));
    EXPECT_FALSE(room().colorPick_NOFF->activeSelf());
    // Nothing has opened the offer in this test, so it is shown by hand to let the reward's
    // closing of it be seen. The reward handler is then called directly, without an ad having run.
    room().colorBuyWindow->setActive(true);
    room().onWatchAddRewardPaint();
    EXPECT_FALSE(room().colorBuyWindow->activeSelf());
    EXPECT_TRUE(room().colorPick_NOFF->activeSelf());
}

TEST_F(YourRoom, ClosingTheWheelSavesAllFiveColoursAndShowsTheDefaults) {
    // One row per paintable surface. The table serves twice: for the colours shown at first, and
    // after the close for those written to the save file.
    struct Case {
        int surface;
        Color want;
    } defaults[] = {{1, {1.0f, 0.9718f, 0.665f, 1.0f}},
                    {2, {1.0f, 0.9718f, 0.665f, 1.0f}},
                    {3, {1.0f, 0.9718f, 0.665f, 1.0f}},
                    {4, {0.6367f, 0.828f, 1.0f, 1.0f}},
                    {5, {1, 1, 1, 1}}};
    room().setAllColors();
    for (const Case& c : defaults)
        expectColor(room().paintSurface(c.surface)->color(), c.want);

    room().onColorBoughtDo();
    // sendColorChanged is given a colour but no surface, so itemID has to be chosen before it.
    room().itemID = 5;
    room().sendColorChanged({0.2f, 0.4f, 0.6f, 1});
    expectColor(room().lining3->color(), {0.2f, 0.4f, 0.6f, 1}); // 5 paints all three linings
    room().onCloseSaveCollors();
    EXPECT_TRUE(arrowsReact());
    for (const Case& c : defaults) {
        SCOPED_TRACE(c.surface);
        // The key joins the breed and the surface, as in coloredItembordercolli5. The size is
        // asserted before the conversion, so a missing entry stops the test there.
        const auto saved =
            game.saveFile().loadFloatArray("coloredItembordercolli" + std::to_string(c.surface));
        ASSERT_EQ(saved.size(), 4u) << "untouched surfaces are saved too";
        expectColor(YourRoomLogic::convertFloatsToColor(saved),
                    c.surface == 5 ? Color{0.2f, 0.4f, 0.6f, 1} : c.want);
    }
}

TEST_F(YourRoom, SurfacesCycleLeftFromOneToFiveAndPatternsRightFromFourToOne) {
    room().itemID = 1;
    room().LeftClickSelectorItem();
    EXPECT_EQ(room().itemID, 5);
    room().RightClickSelectorItem();
    EXPECT_EQ(room().itemID, 1);
    // Patterns have their own index with four places instead of five: right from 4 wraps to 1,
    // left from 1 back to 4.
    room().itemIDbuild = 4;
    room().onRightBuildSelect();
    EXPECT_EQ(room().itemIDbuild, 1);
    room().onLeftBuildSelect();
    EXPECT_EQ(room().itemIDbuild, 4);
}

TEST_F(YourRoom, Wall700TwiceOnWallTwoPutsThePatternOnThenResetsIt) {
    room().itemIDbuild = 2;
    // The ids and sprites seen in this test differ by 699: 700 gives wall1 and 768 gives wall69.
    room().onItemSelectorBuildHouse(700);
    EXPECT_EQ(room().Wallpaper2->sprite(), "YourRoom/wall1");
    EXPECT_FLOAT_EQ(room().Wallpaper2->pixelsPerUnitMultiplier(), 1.5f);
    EXPECT_EQ(pref("savedBuildHouse2bordercolli"), 700);
    // Wall one is given the pattern's scale by hand, so the loop below proves that a reset covers
    // all three walls and not just the selected one.
    room().Wallpaper1->setPixelsPerUnitMultiplier(1.5f);

    room().onItemSelectorBuildHouse(700);
    EXPECT_EQ(room().Wallpaper2->sprite(), "YourRoom/wall69");
    EXPECT_EQ(pref("savedBuildHouse2bordercolli"), 768);
    for (engine::Image* wall : {room().Wallpaper1.get(), room().Wallpaper2.get(), room().Wallpaper3.get()})
        EXPECT_FLOAT_EQ(wall->pixelsPerUnitMultiplier(), 1);

    room().itemIDbuild = 4;
    room().onItemSelectorBuildHouse(768);
    EXPECT_EQ(room().carpet->sprite(), "YourRoom/wall69");
    // The sprite is overwritten first, so the next check passes only if setWallCarpet restores it
    // from the saved value.
    room().carpet->setSprite("");
    room().setWallCarpet();
    EXPECT_EQ(room().carpet->sprite(), "YourRoom/wall69") << "a carpet saved as 768 shows the plain wall";
    EXPECT_EQ(room().returnSavedInt(9), 768) << "any other surface reads the carpet's value";
}

TEST_F(YourRoom, AToyIdTogglesItsObject) {
    room().onItemSelectorActivateToy(1000);
    EXPECT_TRUE(room().toy_1mill->activeSelf());
    room().onItemSelectorActivateToy(1011);
    EXPECT_TRUE(room().toy_12canon->activeSelf());
    room().onItemSelectorActivateToy(1000);
    EXPECT_FALSE(room().toy_1mill->activeSelf());
    // This id has no fixed object to look at; the ball comes from ballChoiceS, and the pointer is
    // asserted before it is used.
    room().onItemSelectorActivateToy(1003);
    ASSERT_NE(room().ballChoiceS->getActiveBall(), nullptr);
    EXPECT_TRUE(room().ballChoiceS->getActiveBall()->activeSelf()) << "the ball toy puts out a ball";
    room().onItemSelectorActivateToy(1099);
    EXPECT_TRUE(room().toy_12canon->activeSelf()) << "an unknown id changes nothing";
}

} // namespace
} // namespace paw::test
