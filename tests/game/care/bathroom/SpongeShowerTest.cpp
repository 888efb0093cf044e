/*
 * Follows a bath from the first rub to the last bubble rinsed away. The sponge leaves bubbles
 * under bubbleParent while it is rubbed on the body, the 61st brings the shower head, and the head
 * then sends those same bubbles away. SpongeBath covers the rubbing, and Rinse starts from a
 * finished rub. The two tools share the bubbles, so the number left by one decides how long the
 * other has to work.
 */
#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"

namespace paw::test {

namespace {
constexpr int kSponge = 200;
} // namespace

struct SpongeBath : BathroomFixture {
    engine::Vector3 body;
    void start() {
        bath->onShowerBtnClicked();
        game.frame();
        pick(kSponge);
        game.frame();
        body = game.find("SpeedUp")->transform().position();
    }
    size_t bubbles() { return sponge().bubbleParent->childCount(); }
    // Rubs back and forth around a point, a step a frame.
    void rub(engine::Vector3 around, int frames, float step = 0.3f) {
        for (int f = 0; f < frames; ++f)
            move(around + engine::Vector3{f % 2 ? step : -step, 0, 0});
    }
    // The count wanted is a total, not an addition. The cap of 2000 frames lets a sponge that
    // makes no bubbles fail at the next check instead of looping forever.
    void rubUntil(size_t count) {
        for (int f = 0; bubbles() < count && f < 2000; ++f)
            move(body + engine::Vector3{f % 2 ? 0.3f : -0.3f, 0, 0});
    }
    void grabSponge() { down(at(sponge())); }
};

TEST_F(SpongeBath, NoBubbleWhileStillOrOffThePetsBody) {
    start();
    grabSponge();
    move(body);
    game.advance(1);
    EXPECT_EQ(bubbles(), 0u) << "held still";
    // The finger swings between -0.005 and +0.005, so it moves 0.01 a frame. The default step of
    // 0.3 moves it 0.6.
    rub(body, 30, 0.005f);
    EXPECT_EQ(bubbles(), 0u) << "moves of 0.02 or less";
    rub({-19.5f, 11.5f, 0}, 60);
    const size_t off = bubbles();
    EXPECT_LE(off, 1u) << "off the body (one may come from the rub's way there)";
    rub(body, 60);
    EXPECT_GT(bubbles(), off + 10);
    EXPECT_LE(bubbles(), off + 21) << "at most one a rubbing test";
}

TEST_F(SpongeBath, The61stBubbleBringsTheShowerHeadWhileTheSpongeIsHeld) {
    start();
    grabSponge();
    rubUntil(60);
    EXPECT_FALSE(sponge().showerHead->activeSelf());
    rubUntil(61);
    EXPECT_TRUE(sponge().showerHead->activeSelf());
    EXPECT_TRUE(sponge().drag.isBeingHeld);
    // Hidden by hand first, so a shelf seen 0.6 s later would come from the release.
    bath->selectItemsLogic->Items_General_NOFF->setActive(false);
    up(body);
    EXPECT_EQ(sponge().countFoam, 0);
    game.advance(0.6);
    EXPECT_FALSE(shelfShown()) << "the hand-over release opens no shelf";
    EXPECT_FALSE(sponge().drag.isBeingHeld);
}

TEST_F(SpongeBath, ABathStoppedAt55StartsTheNextFromNone) {
    start();
    grabSponge();
    rubUntil(55);
    up(body);
    game.world().findObjectOfType<CancelMiniGames>()->StopAllGames();
    game.advance(1);
    start();
    EXPECT_EQ(sponge().countFoam, 0);
    grabSponge();
    // With 55 carried over, seven more would make 62 and bring the shower head.
    rubUntil(7);
    EXPECT_FALSE(sponge().showerHead->activeSelf()) << "a few bubbles bring no shower";
}

struct Rinse : SpongeBath {
    void SetUp() override {
        SpongeBath::SetUp();
        start();
        grabSponge();
        rubUntil(61);
        up(body);
        game.advance(0.5);
    }
    void grabHead() { down(at(shower()) + engine::Vector3{0, 0, 0}); }
};

TEST_F(Rinse, WashingStartsAQuarterSecondAfterTheGrabFromTheSecondLastBubble) {
    // For n = 61 the count reads 60 at the grab, 59 after 0.3 s and 49 a second later, so ten
    // bubbles leave each second.
    const size_t n = bubbles();
    engine::GameObject& second = sponge().bubbleParent->getChild(n - 2)->gameObject();
    grabHead();
    ASSERT_TRUE(shower().drag.isBeingHeld);
    EXPECT_EQ(shower().countBubbles, static_cast<int>(n) - 1);
    game.advance(0.2);
    EXPECT_EQ(shower().countBubbles, static_cast<int>(n) - 1);
    game.advance(0.1);
    EXPECT_EQ(shower().countBubbles, static_cast<int>(n) - 2);
    EXPECT_EQ(second.getComponent<engine::Animator>()->currentStateName(), "Away");
    game.advance(1);
    EXPECT_EQ(shower().countBubbles, static_cast<int>(n) - 12);
}

TEST_F(Rinse, APauseStopsTheWashingUntilTheNextGrab) {
    grabHead();
    game.advance(0.5);
    const int left = shower().countBubbles;
    game.pause();
    // One frame has to run while paused, and the head is never let go. The unchanged count shows
    // that resuming alone does not restart the washing.
    game.frame();
    game.resume();
    game.advance(1);
    EXPECT_EQ(shower().countBubbles, left);
}

TEST_F(Rinse, TheLastBubbleGoneEndsTheShowerOnceHeldOrNot) {
    // Every need starts at 50 and the sponge's gain for need 6 is 6, so the stored value reaches
    // 56 only if the gains are applied exactly once.
    setNeeds({50, 50, 50, 50, 50, 50});
    carried().statsValueHolder[6] = 6; // as the shelf records the sponge's gains
    grabHead();
    // At ten bubbles a second, 4 s clears about 40 of the 61, so a second grab is needed.
    game.advance(4);
    up(at(shower()));
    EXPECT_GT(bubbles(), 0u);
    grabHead();
    // Stops with a few bubbles left, so that the head can be let go before the end and oncePerPlay
    // is still false.
    for (int i = 0; i < 600 && bubbles() > 4; ++i)
        game.frame();
    up(at(shower()));
    EXPECT_FALSE(shower().oncePerPlay);
    // The last few leave on their own once sent away.
    for (size_t i = 0; i < bubbles(); ++i)
        sponge().bubbleParent->getChild(i)->gameObject().getComponent<engine::Animator>()->setTrigger("Away");
    game.advance(1);
    EXPECT_TRUE(shower().oncePerPlay);
    EXPECT_EQ(game.saveFile().loadInt("showerGameDoneOnce"), 1);
    EXPECT_EQ(stored(6), 56) << "the gains applied at the end";
    game.advance(1);
    EXPECT_FALSE(shower().gameObject().activeSelf());
}

} // namespace paw::test
