/*
 * Picks the shovel and the net, drags them by pointer and checks how they follow, leave and touch
 * things in the garden. Picking a tool makes it active at the side; a press holds it, and a
 * release starts a two-second wait before it goes. Contacts come from the physics here, so each
 * move onto a target is followed by a short advance of game time. The shovel harvests flowers and
 * the net catches butterflies; neither needs a tap on the target.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Transform.hpp"
#include "game/garden/butLogicSet.hpp"
#include "game/garden/simpleMoveItem.hpp"

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr int kShovel = 604;
constexpr int kNet = 605;
// Long enough for a harvest's coins to land and be counted.
constexpr double kCoinsLanded = 12;
// A few physics steps, for a contact to be found.
constexpr double kPhysicsSteps = 0.1;

struct HandToolsFixture : GardenFixture {
    void SetUp() override {
        GardenFixture::SetUp();
        harvested();
    }
    // Anything but the shovel's id gives the net, so only the two constants above should be
    // passed.
    engine::GameObject& handTool(int item) { return item == kShovel ? *garden().showel : *garden().netcatch; }
    // Selects the tool and runs one frame before returning it, so that callers read its place on
    // screen after the garden has updated.
    engine::GameObject& picked(int item) {
        garden().onExtraItemSelect(item);
        game.frame();
        return handTool(item);
    }
    // Counts flowers from 0, and the i + 1 skips the bed's child 0, which is not a flower.
    floweTouchLogic& flowerAt(size_t i) {
        return *flowers().getChild(i + 1)->getChild(0)->gameObject().getComponent<floweTouchLogic>();
    }
};

TEST_F(HandToolsFixture, AHandToolComesInAtTheSideAndFollowsTheFingerWhileHeld) {
    switchTo(kGarden);
    for (int item : {kShovel, kNet}) {
        engine::GameObject& t = picked(item);
        ASSERT_TRUE(t.activeSelf());
        // Checked for both tools on every pick: they start 500 to the side of their anchor,
        // whatever happened to them before.
        EXPECT_EQ(t.rectTransform()->anchoredPosition(), (engine::Vector2{500, 0}));
        const float z = t.transform().position().z;
        const engine::Vector2 grab = screenOf(t);
        pointer(Kind::PointerDown, grab);
        ASSERT_TRUE(t.getComponent<simpleMoveItem>()->moveObject);
        pointer(Kind::PointerMove, {grab.x - 300, grab.y + 80});
        const engine::Vector2 now = screenOf(t);
        EXPECT_NEAR(now.x, grab.x - 300, 1) << item;
        EXPECT_NEAR(now.y, grab.y + 80, 1) << item;
        // Dragging changes only x and y; the depth must survive the conversion from screen to
        // world.
        EXPECT_EQ(t.transform().position().z, z);
        pointer(Kind::PointerUp, {grab.x - 300, grab.y + 80});
        EXPECT_FALSE(t.getComponent<simpleMoveItem>()->moveObject);
        // A move without a press: the pointer goes back to the start, but the tool must not go
        // with it.
        pointer(Kind::PointerMove, grab);
        EXPECT_NEAR(screenOf(t).x, grab.x - 300, 1) << "a released tool stays where it was let go";
    }
}

// Seconds after the release at which the tool is grabbed again (none: never), and whether it left.
struct LeaveCase {
    double regrabAfter;
    bool left;
};

TEST_F(HandToolsFixture, AReleasedToolLeavesTwoSecondsLaterUnlessGrabbedAgain) {
    // The 1.9 case grabs the tool just before the two seconds are up, the 0.5 case well before. A
    // negative time means no second grab.
    const LeaveCase cases[] = {{-1, true}, {1.9, false}, {0.5, false}};
    switchTo(kGarden);
    for (const LeaveCase& c : cases) {
        // All cases share one shovel, so each must end with it gone; the next pick then starts
        // from a hidden tool.
        engine::GameObject& t = picked(kShovel);
        ASSERT_TRUE(t.activeSelf());
        EXPECT_EQ(t.transform().localScale(), engine::Vector3::one()) << "back to its size at each pick";
        const engine::Vector2 grab = screenOf(t);
        pointer(Kind::PointerDown, grab);
        // A press and release on the spot is enough to start the wait; no drag is needed.
        pointer(Kind::PointerUp, grab);
        if (c.regrabAfter >= 0) {
            game.advance(c.regrabAfter);
            pointer(Kind::PointerDown, grab);
            ASSERT_EQ(t.getComponent<simpleMoveItem>()->moveObject, true);
        }
        // Three seconds outlast the wait. In the 1.9 case this reaches 4.9 s after the first
        // release, so a wait that had not been called off would have hidden the tool by now.
        game.advance(3);
        EXPECT_EQ(!t.activeSelf(), c.left) << "grabbed again after " << c.regrabAfter << " s";
        if (t.activeSelf()) {
            // The second release starts a new full wait, and three seconds cover it as well.
            pointer(Kind::PointerUp, grab);
            game.advance(3);
            EXPECT_FALSE(t.activeSelf()) << "it still leaves after the last release";
        }
    }
}

TEST_F(HandToolsFixture, TheShovelHarvestsEveryReadyFlowerItPassesAndOnlyTouchesAGrowingOne) {
    for (int i = 0; i < 3; ++i)
        ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), 300,
                                    static_cast<float>(i) * 180, -1, 1, 1, false);
    switchTo(kGarden);
    ASSERT_EQ(flowers().childCount(), 4u);
    flowerAt(1).collectCoinsNow(); // the middle one is in its growth period
    // The middle flower's own coins must land before the balance is read, or they would be counted
    // as the shovel's.
    game.advance(kCoinsLanded);
    const int before = info().getCoinNumber();

    engine::GameObject& shovel = picked(kShovel);
    // A flower bent by the shovel's arrival would already have been touched before the drag, and
    // the checks below would not show what the drag did.
    for (size_t i = 0; i < 3; ++i)
        ASSERT_NE(flowerAt(i).animator->currentStateName(), "bend")
            << "the shovel comes in clear of flower " << i;
    pointer(Kind::PointerDown, screenOf(shovel));
    for (size_t i = 0; i < 3; ++i) {
        pointer(Kind::PointerMove, screenOf(flowerAt(i).gameObject()));
        // The pointer jumps from flower to flower, so the physics needs these steps at each stop
        // to find the contact.
        game.advance(kPhysicsSteps);
        // Holds for the growing flower too: being touched switches the collider off whether or not
        // the flower pays.
        EXPECT_FALSE(flowerAt(i).boxColider2D->enabled()) << "flower " << i << " touched by the shovel";
    }
    pointer(Kind::PointerUp, screenOf(flowerAt(2).gameObject()));
    game.advance(kCoinsLanded);
    // Two harvests of 3 coins make 6; if the middle flower paid as well, it would be 9.
    EXPECT_EQ(info().getCoinNumber() - before, 2 * 3) << "two ready flowers of level 1 pay";
    for (size_t i : {0u, 2u})
        EXPECT_EQ(saveFile().loadInt("flower" + std::to_string(flowerAt(i).flowerID)), 1) << i;
}

// The counterpart of the shovel test: the same drag over a ready flower leaves the coins and its
// collider as they were.
TEST_F(HandToolsFixture, TheNetHarvestsNothing) {
    ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), 300, 0, -1, 1, 1, false);
    switchTo(kGarden);
    const int before = info().getCoinNumber();
    engine::GameObject& net = picked(kNet);
    pointer(Kind::PointerDown, screenOf(net));
    pointer(Kind::PointerMove, screenOf(flowerAt(0).gameObject()));
    game.advance(kPhysicsSteps);
    pointer(Kind::PointerUp, screenOf(flowerAt(0).gameObject()));
    game.advance(kCoinsLanded);
    EXPECT_EQ(info().getCoinNumber(), before);
    EXPECT_TRUE(flowerAt(0).boxColider2D->enabled()) << "the net does not touch flowers";
}

TEST_F(HandToolsFixture, TheNetCatchesTheButterflyItIsDraggedOver) {
    *ReturnInfo::butsHave = {{0, 404, 0}};
    switchTo(kGarden);
    garden().activateBoughtBut(404);
    engine::GameObject& butterfly = *garden().newBut;
    // Releasing the butterfly leaves none in stock, so the 1 at the end can only come from the
    // catch.
    ASSERT_EQ(info().itemStockGet(404), 0);
    engine::GameObject& net = picked(kNet);
    pointer(Kind::PointerDown, screenOf(net));
    // It flies on its path: the net follows it for a few steps.
    for (int step = 0; step < 5 && butterfly.activeSelf(); ++step) {
        // The butterfly's place is read again at every step because it keeps flying. The loop
        // stops as soon as it is caught and gives up after five steps, about half a second.
        pointer(Kind::PointerMove, screenOf(butterfly));
        game.advance(kPhysicsSteps);
    }
    pointer(Kind::PointerUp, screenOf(net));
    EXPECT_FALSE(butterfly.activeSelf()) << "caught";
    EXPECT_EQ(info().itemStockGet(404), 1);
    // The catch reuses the record the butterfly had: still one entry, with its last number back at
    // 0.
    EXPECT_EQ(ReturnInfo::butsHave, (ReturnInfo::FloatArrayList{{0, 404, 0}}));
}

} // namespace
} // namespace paw::test
