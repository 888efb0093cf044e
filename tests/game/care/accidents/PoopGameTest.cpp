/*
 * Checks the poop game from its start to the payout: poops that enter the bin's opening are
 * counted, and the tenth ends the game, pays and clears the saved accident. Most tests call the
 * trigger handler directly; one drags a poop with the pointer and lets it fall in by itself. The
 * count is static, shared by the bin and its poops, so a new game has to set it back to 0.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/care/accidents/poopPickUp.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <set>

namespace paw::test {
namespace {

// The living room with an accident waiting, its poops on the floor.
struct Poops : PetFixture {
    EndGamePoop* bin = nullptr;

    void SetUp() override {
        PetFixture::SetUp();
        readyAs("bordercolli");
        pet->poopyGameHave = 1;
        pet->startPooOrLooGameIntent(1);
        game.frame();
        bin = world().find(EndGamePoop::objectName)->getComponent<EndGamePoop>();
    }

    poopPickUp& poop(size_t i) {
        // The entry in the bin's list is only the poop's place; the part that is dragged and
        // counted is its first child.
        return *bin->poop[i]->transform().getChild(0)->gameObject().getComponent<poopPickUp>();
    }
    engine::Collider2D& opening() {
        return *bin->transform().find("poopDropOpening")->gameObject().getComponent<engine::BoxCollider2D>();
    }
    void throwAll() {
        for (size_t i = 0; i < EndGamePoop::poops; ++i)
            poop(i).onTriggerEnter2D(opening());
    }
    int coins() { return game.saveFile().loadInt("coins"); }
    int savedFlag(std::string_view key) { return game.saveFile().loadInt(key, -1); }

    void pointer(engine::InputEvent::Kind kind, engine::Vector3 at) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(at);
        world().input().push(engine::InputEvent{kind, 0, {s.x, s.y}, {}, true});
        // One frame per event, so a press has been handled before the move that follows it.
        game.frame();
    }
};

TEST_F(Poops, TheBinsFirstShowMarksTheAccidentAndTenPoopsEndItOnceWithElevenCoins) {
    // SetUp sets only the pet's own field, so the saved 1 comes from the game starting.
    EXPECT_EQ(savedFlag(EndGamePoop::poopGameKey), 1);
    const int before = coins();
    const int cleaned = AchievementsLogic::instance->pooLooCleanTimes;
    for (size_t i = 0; i < EndGamePoop::poops; ++i) {
        poop(i).onTriggerEnter2D(opening());
        // The same poop enters again: twenty entries in all must still give a count of ten.
        poop(i).onTriggerEnter2D(opening());
    }
    EXPECT_EQ(EndGamePoop::countyPoopy, 10) << "each poop counts once";
    game.advance(0.2);
    EXPECT_TRUE(bin->doOnceAn);
    EXPECT_EQ(coins(), before + 11);
    EXPECT_EQ(savedFlag(EndGamePoop::poopGameKey), 0);
    EXPECT_EQ(savedFlag(EndGamePoop::pooCleanKey), 1);
    EXPECT_EQ(AchievementsLogic::instance->pooLooCleanTimes, cleaned + 1);
    game.advance(1.5);
    EXPECT_FALSE(bin->poop[0]->activeSelf());
    game.advance(3);
    EXPECT_EQ(coins(), before + 11) << "ended once";
}

TEST_F(Poops, ThePetAsksNotToBePhotographedAtReleasesTwoNineAndSixteen) {
    std::set<int> lines;
    for (int release = 1; release <= 16; ++release) {
        bin->sayThisOnUp();
        // The line is said when the count stands at 2. The expected releases lie seven apart, so
        // the count has to come round again every seven releases.
        if (bin->countTimesUp == 2) lines.insert(release);
    }
    EXPECT_EQ(lines, (std::set<int>{2, 9, 16}));
}

TEST_F(Poops, GiftPoopsNeverCountAndTheBinLeavesTwoAndAHalfSecondsAfterTheLastGift) {
    poopPickUp& gift = poop(0);
    // The Ref turns empty when its object is destroyed, so the end of the test can ask about the
    // gift without touching the plain reference.
    const engine::Ref<poopPickUp> thrown = &gift;
    gift.isGiftpoop = true;
    gift.onTriggerEnter2D(opening());
    EXPECT_EQ(EndGamePoop::countyPoopy, 0);
    game.advance(2);
    // Another gift two seconds in starts the wait afresh. After 2.4 more seconds, 4.4 since the
    // first, the end is still pending; 0.2 later it is 2.6 since the last gift and the game has
    // ended.
    bin->onPoopNaughtyGiftThrow();
    game.advance(2.4);
    EXPECT_TRUE(bin->isInvoking("delayedEndNaughtyItems"));
    EXPECT_EQ(savedFlag(EndGamePoop::poopGameKey), 1);
    game.advance(0.2);
    EXPECT_FALSE(bin->isInvoking("delayedEndNaughtyItems"));
    EXPECT_EQ(savedFlag(EndGamePoop::poopGameKey), 0);
    EXPECT_FALSE(thrown) << "the gift is gone";
}

TEST_F(Poops, UntilTheFirstCleanUpTheHandGoesFromAPoopToTheBinEveryFourSeconds) {
    game.advance(0.6);
    engine::GameObject& hand = lerpingGlobal::Instance()->handHelperGet();
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_TRUE(bin->isInvoking("pooTutorialB"));
    // The second half of the round, pending at 0.6 s, has run by 2.6 s and is pending again at 4.6
    // s, one round of four seconds later.
    game.advance(2);
    EXPECT_FALSE(bin->isInvoking("pooTutorialB"));
    game.advance(2);
    EXPECT_TRUE(bin->isInvoking("pooTutorialB")) << "the next round";
    throwAll();
    // Longer than a whole round, so a hand still being rescheduled would show up here.
    game.advance(4.5);
    EXPECT_FALSE(bin->isInvoking("pooTutorialA"));

    pet->poopyGameHave = 1;
    pet->startPooOrLooGameIntent(1);
    game.advance(1);
    EXPECT_FALSE(bin->isInvoking("pooTutorialA")) << "never after the first clean-up";
}

TEST_F(Poops, APoopDraggedPastItsStripDropsOverTheBinAndFallsIn) {
    game.advance(1);
    poopPickUp& p = poop(4);
    const engine::Vector3 at = p.transform().position();
    pointer(engine::InputEvent::Kind::PointerDown, at);
    ASSERT_TRUE(p.isBeingHeld);
    pointer(engine::InputEvent::Kind::PointerMove, {-6, -2, 0});
    EXPECT_NEAR(p.transform().position().x, -6, 0.05f);
    // Crossing the strip's edge makes the poop let go while the finger is still down. It jumps to
    // the drop position's x, no lower than lowestDrop, so that it falls into the opening from
    // above.
    pointer(engine::InputEvent::Kind::PointerMove, {-8.3f, -2, 0});
    EXPECT_FALSE(p.isBeingHeld);
    EXPECT_FLOAT_EQ(p.transform().position().x, p.getPoopDropPos->position().x);
    EXPECT_GE(p.transform().position().y, poopPickUp::lowestDrop);
    pointer(engine::InputEvent::Kind::PointerUp, {-8.3f, -2, 0});
    game.advance(2);
    EXPECT_TRUE(p.isPooDropped());
    EXPECT_EQ(EndGamePoop::countyPoopy, 1);
}

TEST_F(Poops, ASecondGameStartsWithEveryPoopBackInItsPlace) {
    const engine::Vector3 first = bin->poop[3]->transform().position();
    throwAll();
    game.advance(2);
    // Moved away on purpose, so the check below proves that the start puts it back and not that it
    // never moved.
    bin->poop[3]->transform().setPosition({-5, 0, 0});
    pet->poopyGameHave = 1;
    pet->startPooOrLooGameIntent(1);
    // No frame runs after the start, so the places, the dropped marks and the count must all be
    // reset within that call.
    EXPECT_EQ(bin->poop[3]->transform().position(), first);
    EXPECT_FALSE(poop(3).isPooDropped());
    EXPECT_EQ(EndGamePoop::countyPoopy, 0);
}

} // namespace
} // namespace paw::test
