/*
 * Drives the secrets inside a headless home: unlocking by talk, buying with coins, and the map
 * with its nodes and two windows. An unlock leaves a flag under "secretA" plus its number and
 * raises "secretCount", and the nodes take their colour from whether they are unlocked. Clicking a
 * node records its number in the static buySecretLogic::selectedNode and opens a window that the
 * nodes share. Nearly all waits are simulated time through game.advance, so a test must advance
 * before it looks at anything delayed.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/ui/Image.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/minigames/buySecretLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/rewards/secrets/nodeSecretLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

// The secrets of a returning player who has found none, with the secrets map open.
struct SecretsTest : HomePanelFixture {
    DogReactsToTalk& talk() { return *game.world().findObjectOfType<DogReactsToTalk>(); }
    // Reached through the talk object's own pointer, so the tests look at the banner that
    // secretlogic raises.
    SecretsLogic& banner() { return *talk().secretsLogic; }
    bool bannerShown() { return banner().TextSecrets->activeInHierarchy(); }
    std::string bannerText() { return game.text("TextSecrets"); }
    int stored() { return game.saveFile().loadInt("secretCount"); }
    engine::GameObject& map() { return *game.world().findObjectOfType<MainButtonsLogic>()->secretsShow_NOFF; }
    void openMap() {
        map().setActive(true);
        // The nodes ignore touches for a while after the map opens: still at 0.25 s, no longer at
        // 0.4 s.
        game.advance(0.4);
    }
    nodeSecretLogic& node(int number) {
        return *game.find("secretNode" + std::to_string(number))->getComponent<nodeSecretLogic>();
    }
    bool grey(int number) { return node(number).Imagy->color() == nodeSecretLogic::lockedTint; }
    int coins() { return game.saveFile().loadInt(keys::coins); }
    // Counts an object as shown when find returns it, so a window that was closed is expected to
    // come back as null.
    bool shown(std::string_view name) { return game.find(name) != nullptr; }
    // The map open at a node's window, with `balance` coins.
    void openAt(int number, int balance) {
        game.saveFile().saveInt(keys::coins, balance);
        openMap();
        node(number).onCLickNode();
        game.advance(0.1);
    }
    void tap(std::string_view name) {
        ASSERT_TRUE(game.tap(name)) << name;
        game.advance(0.1);
    }
    // A touch on the node while the map's strip moves by `drag`.
    void touch(int number, float drag) {
        // Nothing moves the node back afterwards, so a second touch starts where the first one
        // ended.
        nodeSecretLogic& n = node(number);
        n.onPointerDown({});
        n.recty->translate({drag, 0, 0});
        n.onPointerUp({});
    }
};

TEST_F(SecretsTest, TheSameSecretTwiceUnlocksItOnceWithOneBanner) {
    talk().secretlogic("7");
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(bannerText(), "Secrets unlocked: 1");
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(game.preferences().getInt("secretA7"), 1);
    EXPECT_EQ(game.saveFile().loadInt("secretA7"), 1);
    // Just past the 6 seconds the banner stays, so the next check sees a new banner and not the
    // old one.
    game.advance(6.1);
    EXPECT_FALSE(bannerShown()) << "6 s later";
    talk().secretlogic("7");
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(stored(), 1);
}

TEST_F(SecretsTest, ReadingTheCountBeforeTheFirstUnlockStoresNothingAndTheFirstUnlockCountsOne) {
    // The key must still be absent after this read, which is why exists is asked and not loadInt,
    // where a missing key and a stored 0 could look alike.
    EXPECT_EQ(hub().getSecretNumber(), 0);
    EXPECT_FALSE(game.saveFile().exists("secretCount")) << "the stats panel's read writes nothing";
    talk().secretlogic("3");
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(bannerText(), "Secrets unlocked: 1");
}

TEST_F(SecretsTest, ABoughtSecretShowsTheCountToComeThenStoresItAndColoursItsNode) {
    talk().secretlogic("2");
    openMap();
    EXPECT_TRUE(grey(9));
    // With one secret stored the banner shows 1 + 1 = 2, a count that is true only once
    // SecretSaveA has run.
    banner().showSecretUnlockedOnlyAnim();
    EXPECT_EQ(bannerText(), "Secrets unlocked: 2");
    EXPECT_EQ(stored(), 1) << "the banner stores nothing";
    hub().SecretSaveA("9");
    EXPECT_EQ(stored(), 2);
    // The node is asked to look again after the save; it turns to full colour because the flag of
    // secret 9 is set by then.
    node(9).callThisToCheckNodeOnBuy();
    EXPECT_FALSE(grey(9));
    hub().SecretSaveA("9");
    EXPECT_EQ(stored(), 2) << "bought once";
}

TEST_F(SecretsTest, NodeOneIsOpenFromTheStartAndLockedNodesOfferToBuyOrTry) {
    openMap();
    EXPECT_FALSE(grey(1));
    EXPECT_TRUE(grey(24));
    node(1).onCLickNode();
    EXPECT_TRUE(node(1).windowShowSecret->activeSelf());
    EXPECT_EQ(buySecretLogic::selectedNode, 1);
    // Closed by hand so that the next click starts with no window open. The window checked after
    // clicking node 24 is read through node 1, as both nodes point at the same one.
    node(1).windowShowSecret->setActive(false);
    node(24).onCLickNode();
    EXPECT_TRUE(node(1).youCanBuyOrTry->activeSelf());
    EXPECT_EQ(buySecretLogic::selectedNode, 24);
}

TEST_F(SecretsTest, ATouchOpensANodeUnlessItDraggedTheMapElevenUnitsOrMore) {
    openMap();
    touch(5, 10);
    EXPECT_TRUE(node(1).youCanBuyOrTry->activeSelf()) << "10 units is a tap";
    node(1).youCanBuyOrTry->setActive(false);
    // The node stands at +10 from the first touch and ends at -1. The distance is 11 because it
    // counts from this touch's pointer down; counted from the node's first place it would be 1 and
    // pass as a tap.
    touch(5, -11);
    EXPECT_FALSE(node(1).youCanBuyOrTry->activeSelf()) << "11 units is a drag";
}

TEST_F(SecretsTest, OpeningASecretWindowStopsTheNodesAndReopeningTheMapRestartsTheWait) {
    openMap();
    auto touchable = [this] { return node(3).Imagy->raycastTarget(); };
    EXPECT_TRUE(touchable());
    node(3).onCLickNode();
    EXPECT_FALSE(touchable()) << "a secret window is open";
    map().setActive(false);
    map().setActive(true);
    // 0.2 s here and 0.25 s after the second reopening make 0.45 s, enough if the first wait had
    // run on. The nodes must still be closed to touches, and open 0.15 s later, 0.4 s after the
    // last opening.
    game.advance(0.2);
    map().setActive(false);
    map().setActive(true);
    game.advance(0.25);
    EXPECT_FALSE(touchable()) << "the wait started again";
    game.advance(0.15);
    EXPECT_TRUE(touchable());
}

TEST_F(SecretsTest, FifteenCoinsBuyASecretAndOpenItsWindow) {
    // Exactly the price, the smallest balance that buys: 15 - 15 leaves 0.
    openAt(2, 15);
    ASSERT_TRUE(shown("youCanBuyOrTry"));
    EXPECT_EQ(game.text("titleBuySecret"), "Unlock this Secret?\n(15)");
    tap("buySecretBtn");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(game.text("coinsTxt"), "0") << "the home's counter";
    EXPECT_EQ(game.saveFile().loadInt("secretA2"), 1);
    EXPECT_EQ(stored(), 1);
    EXPECT_FALSE(grey(2)) << "full colour once bought";
    EXPECT_TRUE(grey(3));
    EXPECT_TRUE(shown("windowShowSecret"));
    EXPECT_EQ(bannerText(), "Secrets unlocked: 1");
    game.advance(0.4);
    EXPECT_FALSE(shown("youCanBuyOrTry")) << "the buy window went out";
}

TEST_F(SecretsTest, FourteenCoinsOpenTheCoinOfferAndUnlockNothing) {
    // One coin short of the price, so the balance, the flag and the node's colour must all stay as
    // they were.
    openAt(2, 14);
    tap("buySecretBtn");
    EXPECT_EQ(coins(), 14);
    EXPECT_EQ(game.saveFile().loadInt("secretA2"), 0);
    EXPECT_TRUE(grey(2));
    EXPECT_FALSE(shown("windowShowSecret"));
    EXPECT_TRUE(shown("youCanBuyOrTry"));
    game.advance(1.5);
    EXPECT_TRUE(game.world().find("BuyMoreCoins")->transform().getChild(0)->gameObject().activeSelf())
        << "the coin offer";
}

TEST_F(SecretsTest, TheWindowOfSecretThreeSaysWhatToSayAndItsButtonMakesThePetRoll) {
    // Unlocked by talk first, so the click opens the say-or-write window even with no coins.
    talk().secretlogic("3");
    openAt(3, 0);
    EXPECT_EQ(game.text("sayWrite"), "Say/Write:");
    EXPECT_EQ(game.text("textSetSayThis"), "Roll");
    DogPlayLogic& pet = *game.world().findObjectOfType<DogPlayLogic>();
    tap("showSecretBtn");
    EXPECT_FALSE(map().activeSelf()) << "the map closes, so the pet shows";
    EXPECT_DOUBLE_EQ(pet.setTime, pet.seekTime(pet.rollstartat));
    // The map is opened again because a window inside a closed map is hidden either way; only an
    // open map tells whether the window itself was closed.
    openMap();
    game.advance(0.4);
    EXPECT_FALSE(shown("windowShowSecret")) << "the window went with the map";
}

TEST_F(SecretsTest, TheNodesTakeNoTapsWhileASecretWindowIsOpenAndTakeThemAfterItsClose) {
    openMap();
    game.advance(0.4);
    auto touchable = [this] { return node(5).Imagy->raycastTarget(); };
    ASSERT_TRUE(touchable());
    for (const char* window : {"windowShowSecret", "youCanBuyOrTry"}) {
        // Node 1 is open from the start and leads to windowShowSecret; node 5 is locked and leads
        // to youCanBuyOrTry.
        node(window == std::string_view("windowShowSecret") ? 1 : 5).onCLickNode();
        game.advance(0.1);
        ASSERT_TRUE(shown(window));
        EXPECT_FALSE(touchable()) << window;
        // The same button name closes either window. The nodes take taps again within the 0.1 s
        // that tap advances, without the longer wait that follows opening the map.
        tap("closeSecretBtn");
        EXPECT_FALSE(shown(window));
        EXPECT_TRUE(touchable()) << window;
    }
}

} // namespace
} // namespace paw::test
