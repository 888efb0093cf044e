/*
 * Walks out of rooms with the right arrow while something is still open, and checks that it does
 * not follow the player. The cases are the toy shelf of one room, an open store page and the
 * sponge used for a bath. Each test first asserts that the shelf or page is really visible, since
 * the later checks for its absence would otherwise pass without proving anything. Visibility is
 * mostly judged through the whole parent chain, so an active object under a hidden parent counts
 * as gone.
 */
#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr int kYourRoom = 5, kBathroom = 4, kToy = 1008, kSponge = 200;
// The tool's picture flies from the shelf for 0.9 s.
constexpr double kFlight = 1;

// A room's tools and windows go when the player walks out of it.
struct LeavingARoom : RoomsFixture {
    SelectItemsLogic& shelf() { return *world().findObjectOfType<SelectItemsLogic>(); }
    bool shelfShown() { return shelf().Items_General_NOFF->activeInHierarchy(); }
    // Every shown object of that name, clones included.
    std::vector<std::string> shownNamed(std::string_view part) {
        // Matches any part of the name, which is how clones with a longer name are found too.
        std::vector<std::string> out;
        world().forEachObject([&](engine::GameObject& o) {
            if (o.activeInHierarchy() && o.name().find(part) != std::string::npos) out.push_back(o.name());
        });
        return out;
    }
};

TEST_F(LeavingARoom, TheToysShelfOfYourRoomStaysBehindOutdoorsAndInTheGarden) {
    harvested();
    ReturnInfo::Instance()->itemStockSet(kToy, 1);
    switchTo(kYourRoom);
    hub().onClickToyBtn();
    game.advance(1);
    ASSERT_TRUE(shelfShown());
    // The stopper must hold the very object the shelf shows; otherwise stopping the activities
    // would act on something else.
    ASSERT_EQ(stopper().itemSelector.get(), shelf().Items_General_NOFF.get());
    walk(&SwitchHousesLogic::onClickRight);
    ASSERT_EQ(rooms().position, 6);
    EXPECT_FALSE(shelfShown()) << "outdoors";
    walk(&SwitchHousesLogic::onClickRight);
    ASSERT_EQ(rooms().position, 7);
    EXPECT_FALSE(shelfShown()) << "in the garden";
    EXPECT_TRUE(shownNamed("buyShopBtn").empty()) << "nor the shop button beside the shelf";
}

// The room switcher was built without the store, so an arrow left an open page on screen.
TEST_F(LeavingARoom, AnArrowClosesTheOpenStorePage) {
    harvested();
    StoreGeneralLogic& store = *world().findObjectOfType<StoreGeneralLogic>();
    store.openStore(StoreGeneralLogic::generalPage, 0);
    ASSERT_TRUE(store.storeGeneral_NOFF->activeSelf());
    walk(&SwitchHousesLogic::onClickRight);
    EXPECT_FALSE(store.storeGeneral_NOFF->activeSelf());
    EXPECT_FALSE(store.mask_NOFF->activeSelf()) << "nor its dimmer";
}

TEST_F(LeavingARoom, AfterABathNoRoomShowsTheSponge) {
    harvested();
    // One sponge in stock, so that the click on the shelf has an item to use.
    ReturnInfo::Instance()->itemStockSet(kSponge, 1);
    switchTo(kBathroom);
    bathroomLogic& bath = *world().findObjectOfType<bathroomLogic>();
    bath.onShowerBtnClicked();
    game.advance(1);
    ASSERT_TRUE(shelfShown());
    shelf().onItemClick();
    game.advance(kFlight);
    // Checked before the first step, so that a picture left over from the flight is not blamed on
    // a room change.
    EXPECT_TRUE(shownNamed("ConsumableItemApplyFab").empty()) << "the flying picture goes when it arrives";
    // The counter only counts seven steps to the right from the bathroom; the room actually
    // reached is the position printed in the messages.
    for (int room = 1; room <= 7; ++room) {
        walk(&SwitchHousesLogic::onClickRight);
        EXPECT_TRUE(shownNamed("ConsumableItemApplyFab").empty()) << "room " << rooms().position;
        EXPECT_FALSE(bath.Sponge->activeInHierarchy()) << "room " << rooms().position;
    }
}

} // namespace
} // namespace paw::test
