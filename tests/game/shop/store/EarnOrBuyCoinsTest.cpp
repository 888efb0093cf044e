/*
 * Checks the window that offers ways to earn coins: when it leads on to the mini games and when it
 * refuses. A refusal shows a reason, plays a sound and leaves the window open. The state behind it
 * is spread over the light, the random events, the pet's saved state and the welcome, so tests set
 * these before opening the window. Sounds are counted as differences, because earlier plays stay
 * in the count.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/store/EarnOrBuyCoins.hpp"

namespace paw::test {
namespace {

struct EarnCoins : ShopFixture {
    // The window is the first child of the BuyMoreCoins object; showing it comes first, so that it
    // is open before its component is used.
    EarnOrBuyCoins& window() {
        info().showWindowBuyMoreCoins();
        return *world().find("BuyMoreCoins")->child(0).getComponent<EarnOrBuyCoins>();
    }
};

TEST_F(EarnCoins, WithTheLightOffARandomEventOrThePetAsleepThePetIsSleeping) {
    auto& randomEvents = *world().find("Random Events")->getComponent<RandomEventsLogic>();
    enum class Why { lightOff, randomEvent, asleep };
    // All three conditions are set anew in each round, so exactly one of them blocks and none
    // carries over from the round before.
    for (Why why : {Why::lightOff, Why::randomEvent, Why::asleep}) {
        SCOPED_TRACE(static_cast<int>(why));
        info().setLight(why == Why::lightOff ? 0 : 1);
        randomEvents.randomEventRunning = why == Why::randomEvent;
        info().saveStatesPet(1, why == Why::asleep ? 1 : 0);
        EarnOrBuyCoins& earn = window();
        const size_t farts = playsOf("farty");
        earn.onEarnCoinsClick();
        EXPECT_EQ(floatingText(), "Your pet is sleeping!");
        EXPECT_EQ(playsOf("farty"), farts + 1);
        EXPECT_TRUE(world().find("BuyMoreCoins")->child(0).activeSelf()) << "the window stays open";
        // The crane game refuses the same way.
        earn.onCranePlayClick();
        EXPECT_EQ(playsOf("farty"), farts + 2);
        EXPECT_TRUE(world().find("BuyMoreCoins")->child(0).activeSelf());
    }
}

TEST_F(EarnCoins, DuringTheWelcomeThePetIsBusy) {
    info().setLight(1);
    auto& pet = *world().findObjectOfType<DogPlayLogic>();
    // The welcome is started only once the video player is prepared; the wait ends as soon as it
    // is, with a limit of 3.
    runUntil([&pet] { return pet.videoPlayerPrepared; }, 3);
    pet.welcomeReaction();
    game.advance(0.2);
    ASSERT_TRUE(pet.isInWelcome());
    EarnOrBuyCoins& earn = window();
    const size_t farts = playsOf("farty");
    earn.onEarnCoinsClick();
    EXPECT_EQ(floatingText(), "Your pet is busy!");
    EXPECT_EQ(playsOf("farty"), farts + 1);
    // The same wait after which the mini-game choice is open in the allowed case, so a late
    // opening would be noticed here too.
    game.advance(0.6);
    EXPECT_TRUE(world().find("BuyMoreCoins")->child(0).activeSelf()) << "the window stays open";
    auto& hub = *world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
    EXPECT_FALSE(hub.miniGames->activeSelf());
}

TEST_F(EarnCoins, OtherwiseItOpensTheMiniGameChoice) {
    info().setLight(1);
    EarnOrBuyCoins& earn = window();
    // Guards the set-up: if something still blocked the way, the test would stop here and not at
    // the missing mini-game choice.
    ASSERT_TRUE(earn.canOpenMiniGameAndChangeRoom());
    earn.onEarnCoinsClick();
    game.advance(0.6);
    auto& hub = *world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
    EXPECT_TRUE(hub.miniGames->activeSelf());
}

TEST_F(EarnCoins, TheCoinCounterAndTheHomesCoinsButtonBothOpenIt) {
    for (const char* opener : {"CoinsAnimate", "coinsBtn"}) {
        SCOPED_TRACE(opener);
        engine::GameObject& earn = world().find("BuyMoreCoins")->child(0);
        // Closed before each tap, or the second opener would pass on the window left open by the
        // first.
        earn.setActive(false);
        ASSERT_TRUE(game.tap(opener));
        game.advance(1.2);
        EXPECT_TRUE(earn.activeSelf());
    }
}

} // namespace
} // namespace paw::test
