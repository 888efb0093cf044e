/*
 * Checks the mopping game: which strokes count, how the puddle fades, when the game ends and pays,
 * and how a real drag drives it. Most tests leave the pointer out and take samples through
 * strokeTo, which places the mop and runs the count once. The count starts at 255 and a stroke
 * takes 15 off, so 17 strokes bring it to 0 and the 18th, going below, ends the game.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/accidents/looMoper.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

// The living room with the puddle waiting and the mop at rest.
struct Loo : PetFixture {
    looMoper* mop = nullptr;

    void SetUp() override {
        PetFixture::SetUp();
        readyAs("bordercolli");
        game.saveFile().saveInt(looMoper::poopGameKey, 1);
        pet->poopyGameHave = 1;
        // Kind 2 starts the loo game; the poop game is kind 1.
        pet->startPooOrLooGameIntent(2);
        game.frame();
        mop = world().find("broomA")->getComponent<looMoper>();
    }

    // One sample with the mop moved to x, over the puddle or not.
    void strokeTo(float x, bool overLoo = true) {
        // The overlap is set by hand and the height stays fixed, so only x and this flag differ
        // between samples.
        mop->isInLooSpace = overLoo;
        mop->transform().setLocalPosition({x, 5, 0});
        mop->countMoping();
    }
    // Full strokes to and fro until the count has fallen by `strokes` of them.
    void rub(int strokes) {
        // Picks the side of -11 where the mop is not: from -12 it goes to -10, then back to -12.
        // Each stroke is 2 units long, far over the threshold. Callers set historyX to -12 first
        // so that the first stroke is a full one too.
        for (int i = 0; i < strokes; ++i)
            strokeTo(mop->historyX > -11 ? -12 : -10);
    }
    int coins() { return game.saveFile().loadInt("coins"); }
    // The default of -1 keeps a key that was never saved apart from a stored 0.
    int savedFlag(std::string_view key) { return game.saveFile().loadInt(key, -1); }
    float puddleAlpha() const { return mop->spriter->color().a; }
};

TEST_F(Loo, OnlySidewaysStrokesOfMoreThanMinDiffOverThePuddleCount) {
    struct Case {
        float from, to;
        bool overLoo;
        int taken;
        int way;
    };
    // A step of 0.19 is too short either way, 0.3 is enough. Way 1 is to the right, way 2 to the
    // left. Off the puddle the way is still noted but nothing is taken, and a stroke of 2 units
    // takes no more than one of 0.3.
    const Case cases[] = {
        {-10, -10.19f, true, 0, 0}, {-10, -9.81f, true, 0, 0}, {-10, -9.7f, true, 15, 1},
        {-10, -10.3f, true, 15, 2}, {-10, -9.5f, false, 0, 1}, {-10, -12, true, 15, 2},
    };
    for (const Case& c : cases) {
        mop->mopCount = looMoper::fullPuddle;
        mop->oneWay = 0;
        mop->historyX = c.from;
        strokeTo(c.to, c.overLoo);
        EXPECT_EQ(looMoper::fullPuddle - mop->mopCount, c.taken) << c.from << " -> " << c.to;
        EXPECT_EQ(mop->oneWay, c.way) << c.from << " -> " << c.to;
        // The last position moves on even when the step was too short, so slow steps don't add up:
        // -10 to -10.19 to -10.38 takes nothing.
        EXPECT_FLOAT_EQ(mop->historyX, c.to);
    }
}

TEST_F(Loo, ThePuddleFadesWithTheCount) {
    EXPECT_FLOAT_EQ(puddleAlpha(), 1);
    mop->historyX = -12;
    rub(1);
    EXPECT_FLOAT_EQ(puddleAlpha(), 240.0f / 255);
    rub(16);
    EXPECT_EQ(mop->mopCount, 0);
    EXPECT_FLOAT_EQ(puddleAlpha(), 0);
}

TEST_F(Loo, TheStrokeBelowZeroNotAtZeroEndsItWithElevenCoins) {
    const int before = coins();
    mop->historyX = -12;
    rub(17);
    EXPECT_EQ(mop->mopCount, 0);
    EXPECT_EQ(savedFlag(looMoper::poopGameKey), 1) << "an empty puddle is not yet the end";
    EXPECT_FALSE(mop->bodyTouchGeneralS->isInvoking("enableBackPettingBool"));
    rub(1);
    EXPECT_TRUE(mop->bodyTouchGeneralS->isInvoking("enableBackPettingBool")) << "no petting straight after";
    EXPECT_EQ(coins(), before + 11);
    EXPECT_EQ(savedFlag(looMoper::poopGameKey), 0);
    EXPECT_EQ(savedFlag(looMoper::doneKey), 1);
    EXPECT_EQ(pet->poopyGameHave, 0);
    game.advance(2.1);
    EXPECT_FALSE(pet->looGame_NOFF->activeSelf());
    EXPECT_EQ(coins(), before + 11) << "ended once";
}

TEST_F(Loo, TheMopDraggedOverThePuddleRubsItAndDroppedOutsideGoesBackToRest) {
    const engine::Vector3 rest = mop->transform().position();
    auto pointer = [&](engine::InputEvent::Kind kind, engine::Vector3 at) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(at);
        world().input().push(engine::InputEvent{kind, 0, {s.x, s.y}, {}, true});
        game.frame();
    };
    const engine::Transform& area = *mop->transform().parent();
    const engine::Vector3 grip = mop->transform().find("broomGrip")->position();
    pointer(engine::InputEvent::Kind::PointerDown, grip);
    ASSERT_TRUE(mop->drag.isBeingHeld);
    // The mop's head is 2.1 to 2.75 below the finger: hold it that far above the puddle.
    for (int i = 0; i < 10; ++i) {
        // The finger swings between -15 and -11, and the pause after each move gives the mop time
        // to follow before it turns.
        pointer(engine::InputEvent::Kind::PointerMove, area.transformPoint({i % 2 ? -11.f : -15.f, 8.4f, 0}));
        game.advance(0.2);
    }
    EXPECT_LT(mop->mopCount, looMoper::fullPuddle);
    EXPECT_LT(puddleAlpha(), 1);
    pointer(engine::InputEvent::Kind::PointerMove, area.transformPoint({-2, 8, 0}));
    pointer(engine::InputEvent::Kind::PointerUp, area.transformPoint({-2, 8, 0}));
    EXPECT_FALSE(mop->drag.isBeingHeld);
    EXPECT_NEAR(mop->transform().position().x, rest.x, 1e-4);
    EXPECT_NEAR(mop->transform().position().y, rest.y, 1e-4);
}

} // namespace
} // namespace paw::test
