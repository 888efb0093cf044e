/*
 * Checks how the bathroom's four activities start, when their shelf and pointing hand appear, and
 * how a finished shower pays out. A table pairs each entry method with what it should set and its
 * delays, and the tests loop over it in a single home, so each round has to clear its pending
 * calls before the next. Delays are checked by advancing game time to just before and just after
 * them.
 */
#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

#include <functional>

namespace paw::test {

namespace {
constexpr int kLevelThreeXp = 5000;
struct Activity {
    const char* name;
    void (bathroomLogic::*entry)();
    int kind, startItem;
    // Seconds counted from the entry call, both of them; the hand always comes after the shelf.
    double shelfAfter, handAfter;
};
constexpr Activity kActivities[] = {
    {"shower", &bathroomLogic::onShowerBtnClicked, 4, 200, 0.5, 0.9},
    {"tooth", &bathroomLogic::onToothClicked, 5, 0, 1.5, 1.9},
    {"fleas", &bathroomLogic::onFleaBtnClicked, 7, 180, 0.5, 0.8},
    {"ticks", &bathroomLogic::onTickBtnClicked, 6, 140, 0.5, 0.8},
};
} // namespace

struct BathroomHub : BathroomFixture {
    engine::GameObject& hand() { return lerpingGlobal::Instance()->handHelperGet(); }
};

TEST_F(BathroomHub, EachEntryStartsItsItemAndOpensTheShelfAndTheHandOnTime) {
    for (const Activity& a : kActivities) {
        SCOPED_TRACE(a.name);
        bath->selectItemsLogic->Items_General_NOFF->setActive(false); // the last one's shelf
        std::invoke(a.entry, *bath);
        EXPECT_EQ(bath->itemSet, a.kind);
        EXPECT_EQ(bath->lastItemSaved, a.startItem);
        EXPECT_FALSE(shelfShown());
        // For the teeth this looks at 1.45 s and 1.55 s for the shelf, then at 1.85 s and 1.95 s
        // for the hand.
        game.advance(a.shelfAfter - 0.05);
        EXPECT_FALSE(shelfShown());
        game.advance(0.1);
        EXPECT_TRUE(shelfShown());
        EXPECT_EQ(bath->selectItemsLogic->storeSelectInt, a.kind);
        game.advance(a.handAfter - a.shelfAfter - 0.1);
        EXPECT_TRUE(bath->isInvoking("delayedShowClickOnItems"));
        game.advance(0.1);
        EXPECT_FALSE(bath->isInvoking("delayedShowClickOnItems"));
        EXPECT_TRUE(hand().activeSelf()) << "the hand points at the shelf at level 1";
        game.world().findObjectOfType<CancelMiniGames>()->StopAllGames();
        game.advance(1);
    }
}

TEST_F(BathroomHub, ASpongeChosenBeforeStartsTheShower) {
    // The saved choice replaces the 200 that the shower starts with otherwise.
    hub().lastItemSelectedSave(bathroomLogic::spongeKind, 203);
    bath->onShowerBtnClicked();
    EXPECT_EQ(bath->lastItemSaved, 203);
}

TEST_F(BathroomHub, NoHandFromLevelThree) {
    game.saveFile().saveInt("currentxpbordercolli", kLevelThreeXp);
    ASSERT_GE(hub().currentLevelGet(), 3);
    for (const Activity& a : kActivities) {
        SCOPED_TRACE(a.name);
        std::invoke(a.entry, *bath);
        EXPECT_FALSE(bath->isInvoking("delayedShowClickOnItems"));
        // No time passes in this loop, so the shelf call would still be waiting when the next
        // activity starts.
        bath->cancelAllInvokeForReal();
    }
}

TEST_F(BathroomHub, StoppingEverythingBeforeTheShelfKeepsItClosed) {
    bath->onFleaBtnClicked();
    // Before the 0.5 s at which the flea shelf opens, so the stop has to cancel a call that is
    // still pending.
    game.advance(0.3);
    game.world().findObjectOfType<CancelMiniGames>()->StopAllGames();
    game.advance(1);
    EXPECT_FALSE(shelfShown());
}

TEST_F(BathroomHub, AShowerOfTheFliesEventWinsItAndOneFromTheButtonReportsNothing) {
    engine::GameObject& rewards = game.world().find("Random Events")->child(0);
    bath->onShowerBtnClicked();
    bath->onEndGameSetStast();
    EXPECT_FALSE(rewards.activeSelf()) << "no flies show";

    // The flies have to be active and the shower started by the random entry; the button's shower
    // above won nothing.
    bath->flyLogicS->gameObject().setActive(true);
    bath->onShowerBtnRandomClicked();
    setNeeds({50, 50, 50, 50, 50, 50});
    // Id 6 is hygiene: 50 and a gain of 7 make 57. If the gain were kept, the second end below
    // would give 64.
    carried().statsValueHolder[6] = 7;
    bath->onEndGameSetStast();
    EXPECT_EQ(stored(6), 57);
    EXPECT_TRUE(rewards.activeSelf()) << "the flies' shower won the event";
    EXPECT_EQ(game.saveFile().loadInt(keys::randomDone), 1);
    bath->onEndGameSetStast();
    EXPECT_EQ(stored(6), 57) << "the gains were cleared once applied";
}

} // namespace paw::test
