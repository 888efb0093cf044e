/*
 * Builds the kite and the UFO by hand from plain crates and drives them step by step, so forces,
 * timings and limits can be checked without a room. Both fixtures share a fun indicator that
 * starts hidden, and a toy raises it through the events component it is given. Gravity is off for
 * the kite, the saucer and the rockets, which leaves the toys' own pushes as the cause of the
 * motion under test. Input comes either as queued key events or as direct calls to the press and
 * release handlers.
 */
#include "tests/game/pet/toys/ToyFixture.hpp"

#include "engine/physics/FixedJoint2D.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/UfoLogic.hpp"
#include "game/rewards/events/kiteLogic.hpp"

#include <cmath>
#include <vector>

namespace paw::test {
namespace {

using engine::GameObject;
using engine::Vector2;

// The fun meter's indicator: shown once a toy passes its fun.
struct Fun : ToyFixture {
    RandomEventsLogic& events = world.createObject("events").addComponent<RandomEventsLogic>();
    GameObject& indicator = world.createObject("fun");
    void SetUp() override {
        ToyFixture::SetUp();
        events.setEnabled(false); // only its fun meter call is wanted here
        indicator.setActive(false);
        // The toys reach the indicator through the events component, so this field has to be set
        // before a toy is pressed.
        events.showHaveFun_NOFF = &indicator;
    }
    bool funShown() const { return indicator.activeSelf(); }
    // The event is pushed and one step is run, so the toy has read the key by the time this
    // returns.
    void keyEvent(engine::InputEvent::Kind kind, std::string_view key) {
        world.input().push({kind, 0, {}, std::string(key), true});
        steps(1);
    }
};

// A weightless kite over a kinematic rock. No joint ties them here, so the string cannot pull
// against a gust.
struct Kite : Fun {
    GameObject& root = world.createObject("toy_8kite");
    GameObject& kiteObject = crate("kite", {0, 5});
    GameObject& rock = crate("rock", {0, 0});
    kiteLogic& kite = root.addComponent<kiteLogic>();
    void SetUp() override {
        Fun::SetUp();
        body(kiteObject).setGravityScale(0);
        // A kinematic body does not answer to forces, so the rock moves when the toy carries it
        // and not because something pushed it.
        body(rock).setBodyType(engine::RigidbodyType2D::Kinematic);
        kite.force = 2;
        kite.kiteBody = &body(kiteObject);
        kite.rockBody = &body(rock);
        kite.randomEventsLogicS = &events;
    }
};

TEST_F(Kite, GustsPushTheKiteUpForThreeSecondsWithThreeToEightSecondsOfCalmBetween) {
    std::vector<float> starts, ends;
    bool wasGusting = false;
    float t = 0;
    // With gusts of three seconds and calms of at most eight, a cycle lasts 11 s at most, so a
    // fourth gust begins by 33 s. The 3000 steps leave room for that at sixty steps a second.
    for (int step = 0; step < 60 * 50; ++step) {
        const float vy = body(kiteObject).velocity().y;
        steps(1);
        // The first step counts as time 0, which is what lets the first gust be recorded at
        // exactly 0.
        t += step == 0 ? 0 : ToyFixture::step;
        if (kite.startAddingForce) {
            EXPECT_TRUE(kite.randomForce.x == -1 || kite.randomForce.x == 0 || kite.randomForce.x == 1);
            EXPECT_EQ(kite.randomForce.y, 1);
            // The step on which a gust begins is left out, because the speed is compared across a
            // step only if the gust was already blowing before it.
            if (wasGusting) {
                EXPECT_GT(body(kiteObject).velocity().y, vy) << "pushed up at " << t;
            }
        }
        // Only a change of state is recorded. Starts and ends therefore alternate, beginning with
        // a start, and ends[i] closes the gust of starts[i].
        if (kite.startAddingForce != wasGusting) (kite.startAddingForce ? starts : ends).push_back(t);
        wasGusting = kite.startAddingForce;
    }
    ASSERT_GE(starts.size(), 4u);
    EXPECT_EQ(starts[0], 0) << "the first gust at the first frame";
    // The last start is left out as the run may stop in the middle of its gust, when it has no end
    // yet. The tolerance of 0.03 s allows for changes being seen a whole step at a time.
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        EXPECT_NEAR(ends[i] - starts[i], kiteLogic::gustFor, 0.03f);
        EXPECT_GE(starts[i + 1] - ends[i], kiteLogic::calmAtLeast - 0.03f);
        EXPECT_LE(starts[i + 1] - ends[i], kiteLogic::calmAtMost + 0.03f);
    }
}

TEST_F(Kite, PressingTheRockOrTheKiteGivesFunAndCarriesItWhileHeld) {
    steps(1);
    kite.onRockDown();
    EXPECT_TRUE(funShown());
    EXPECT_TRUE(kite.isBeingHeldRock);
    steps(2);
    EXPECT_NEAR(at(rock).x, kite.mousePos.x, 0.05f) << "the rock follows the finger";
    kite.onRockUp();
    // Hidden again so that the press on the kite has to raise it by itself.
    indicator.setActive(false);
    kite.onKiteDown();
    EXPECT_TRUE(funShown());
    EXPECT_FALSE(kite.isBeingHeldRock);
    EXPECT_TRUE(kite.isBeingHeldKite);
    kite.onKiteUp();
    EXPECT_FALSE(kite.isBeingHeldKite);
}

struct Ufo : Fun {
    GameObject& root = world.createObject("toy_11ufo");
    GameObject& saucer = crate("ufo", {2, 3}, {1.2f, 0.45f});
    GameObject& left = crate("rocketL", {1.25f, 3}, {0.3f, 0.5f});
    GameObject& right = crate("rocketR", {2.75f, 3}, {0.3f, 0.5f});
    GameObject& fireL = world.createObject("fireL");
    GameObject& fireR = world.createObject("fireR");
    UfoLogic* ufo = nullptr;
    void SetUp() override {
        Fun::SetUp();
        for (GameObject* o : {&saucer, &left, &right})
            body(*o).setGravityScale(0);
        // The joints are made while the rockets stand at their places, before the UFO is switched
        // on and moved.
        for (GameObject* o : {&left, &right})
            o->addComponent<engine::FixedJoint2D>().setConnectedBody(&body(saucer));
        // The logic is added under an inactive root and its fields are filled in before the root
        // is switched on, so its start-up finds the bodies, emitters and sound in place.
        root.setActive(false);
        ufo = &root.addComponent<UfoLogic>();
        ufo->forceThrust = 4;
        ufo->maxVelocity = 3;
        ufo->ufoBody = &body(saucer);
        ufo->rocketL = &body(left);
        ufo->rocketR = &body(right);
        ufo->emitterL = &fireL.addComponent<engine::ParticleSystem>();
        ufo->emitterR = &fireR.addComponent<engine::ParticleSystem>();
        ufo->rocketSound = &root.addComponent<platform::AudioSourceComponent>();
        ufo->randomEventsLogicS = &events;
        root.setActive(true);
        steps(1);
    }
};

TEST_F(Ufo, ItStartsCentredWithItsRocketsBesideItAndBothEmittersOff) {
    EXPECT_NEAR(at(saucer).x, 0, 1e-4f);
    EXPECT_NEAR(at(saucer).y, 0, 1e-4f);
    EXPECT_NEAR(at(left).x, -0.75f, 1e-3f);
    EXPECT_NEAR(at(right).x, 0.75f, 1e-3f);
    EXPECT_FALSE(ufo->emitterL->isPlaying());
    EXPECT_FALSE(ufo->emitterR->isPlaying());
}

TEST_F(Ufo, TheShiftKeysFireTheirRocketsWhileHeldAndOnlyTheLeftGivesFun) {
    keyEvent(engine::InputEvent::Kind::KeyDown, UfoLogic::leftShiftKey);
    EXPECT_TRUE(ufo->forceL);
    EXPECT_FALSE(ufo->forceR);
    EXPECT_TRUE(ufo->emitterL->isPlaying());
    EXPECT_TRUE(funShown());
    seconds(0.5f);
    EXPECT_TRUE(ufo->forceL) << "held: still firing";
    EXPECT_GT(at(left).y, 0.05f) << "the left rocket lifts its side";
    EXPECT_GT(at(left).y, at(right).y) << "and tilts the UFO";
    keyEvent(engine::InputEvent::Kind::KeyUp, UfoLogic::leftShiftKey);
    EXPECT_FALSE(ufo->forceL);
    EXPECT_FALSE(ufo->emitterL->isPlaying());
    // Release has to end the tilt as well as the thrust: the spin must be exactly 0, not merely
    // small.
    EXPECT_EQ(body(saucer).angularVelocity(), 0);

    // The left key has already raised the indicator, so it is hidden before the right key is
    // tried.
    indicator.setActive(false);
    keyEvent(engine::InputEvent::Kind::KeyDown, UfoLogic::rightShiftKey);
    EXPECT_TRUE(ufo->forceR);
    EXPECT_TRUE(ufo->emitterR->isPlaying());
    seconds(0.3f);
    keyEvent(engine::InputEvent::Kind::KeyUp, UfoLogic::rightShiftKey);
    EXPECT_FALSE(ufo->forceR);
    EXPECT_FALSE(ufo->emitterR->isPlaying());
    EXPECT_FALSE(funShown()) << "the right rocket never raises the fun meter";
}

TEST_F(Ufo, ARocketPushesAlongItsOwnUpWhichTurnsWithIt) {
    GameObject& loose = crate("looseRocket", {5, 5}, {0.3f, 0.5f});
    body(loose).setGravityScale(0);
    loose.transform().setLocalRotationZ(90); // its up now points left
    // The loose crate takes the left rocket's place and has no joint, so the saucer cannot hold it
    // back or turn it.
    ufo->rocketL = &body(loose);
    ufo->onLeftDown();
    seconds(0.2f);
    EXPECT_LT(body(loose).velocity().x, -0.1f);
    EXPECT_NEAR(body(loose).velocity().y, 0, 0.05f);
    ufo->onLeftUp();
    EXPECT_EQ(body(loose).velocity(), (Vector2{})) << "a rocket that goes out stops at once";
}

TEST_F(Ufo, ATooFastUfoKeepsItsDirection) {
    // Both axes are tried over the limit of 3 with mixed signs. From (-20, 10), x must come out as
    // exactly -3, and y positive and no more than 3.
    for (Vector2 in : {Vector2{-20, 10}, Vector2{4, -30}, Vector2{-9, -9}, Vector2{10, 2}}) {
        body(saucer).setVelocity(in);
        // Called directly with no physics step after it, so the velocity read next is the one the
        // limiter left.
        ufo->fixedUpdate();
        const Vector2 v = body(saucer).velocity();
        EXPECT_EQ(std::signbit(v.x), std::signbit(in.x)) << in.x << "," << in.y;
        EXPECT_EQ(std::signbit(v.y), std::signbit(in.y)) << in.x << "," << in.y;
        EXPECT_LE(std::abs(v.x), ufo->maxVelocity);
        EXPECT_LE(std::abs(v.y), ufo->maxVelocity);
        EXPECT_EQ(std::abs(v.x) == ufo->maxVelocity, std::abs(in.x) > ufo->maxVelocity);
    }
}

} // namespace
} // namespace paw::test
