/*
 * Tests which toy ball the chooser brings out: the default one half a second after the room opens,
 * one of the other seven by the toy button, or one of those seven for a random event. The fixture
 * builds eight bare balls and numbers them from 1 in the order of the chooser's fields, which
 * makes the default ball number 8. The button and the end of an event flip one shared toggle, so
 * what a call does depends on the calls before it.
 */
#include "tests/game/pet/toys/ToyFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/toyBallLogic.hpp"

#include <set>

namespace paw::test {
namespace {

using engine::GameObject;

struct Balls : ToyFixture {
    // These initialisers may use world because the base fixture is constructed before them.
    GameObject& chooser = world.createObject("ballChoice");
    ballChoice* choice = nullptr;
    GameObject& info = world.createObject("info");
    GameObject& mover = world.createObject("moveForBall");
    engine::Text& throws = world.createObject("throws").addComponent<engine::Text>();
    engine::Text& bounces = world.createObject("bounces").addComponent<engine::Text>();
    GameObject& eventsHolder = world.createObject("events");
    RandomEventsLogic* events = nullptr;
    std::vector<GameObject*> balls;

    void SetUp() override {
        ToyFixture::SetUp();
        // The balls only ask the events; kept off, since the events' own start needs the device.
        eventsHolder.setActive(false);
        events = &eventsHolder.addComponent<RandomEventsLogic>();
        // The chooser stays inactive while it is wired. The balls are its children, which is why
        // shown() reads activeSelf, a flag the parent does not affect.
        chooser.setActive(false);
        choice = &chooser.addComponent<ballChoice>();
        // The order sets the numbers used throughout: BallX is 1, BallA is 2, and so on to BallH,
        // which is 8 and sits at balls[7].
        engine::Ref<GameObject> ballChoice::*fields[] = {
            &ballChoice::BallX, &ballChoice::BallA, &ballChoice::BallB, &ballChoice::BallC,
            &ballChoice::BallD, &ballChoice::BallE, &ballChoice::BallF, &ballChoice::BallH};
        for (auto field : fields) {
            GameObject& b = world.createObject("ball", &chooser.transform());
            // Wired as the home's random events wire each ball.
            auto& game = b.addComponent<toyBallLogic>();
            game.body = &b.addComponent<engine::Rigidbody2D>();
            game.collider = &b.addComponent<engine::CircleCollider2D>();
            game.ballMover = &mover;
            game.throwsText = &throws;
            game.bouncesText = &bounces;
            game.randomEventsLogicS = events;
            b.setActive(false);
            choice->*field = &b;
            balls.push_back(&b);
        }
        choice->windowInfo = &info;
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (size_t i = 0; i < balls.size(); ++i)
            if (balls[i]->activeSelf()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }
    // Takes a number from 1 to 8. A 0 would turn into a huge index.
    bool eventBall(int n) const {
        return balls[static_cast<size_t>(n - 1)]->getComponent<toyBallLogic>()->isRandomEvent;
    }
};

TEST_F(Balls, TheDefaultBallComesHalfASecondAfterTheRoomOpensThenTheToggleTakesItAndShowsAnother) {
    choice->enableBallToyDefault();
    // This wait and the next bracket the half second: nothing at 0.48 s, the ball at 0.52 s.
    seconds(0.48f);
    EXPECT_TRUE(shown().empty());
    seconds(0.04f);
    EXPECT_EQ(shown(), std::vector<int>{8});
    const engine::Vector3 at = balls[7]->transform().localPosition();
    EXPECT_EQ(at.x, -250);
    EXPECT_EQ(at.y, 0);
    EXPECT_FALSE(eventBall(8));
    EXPECT_FALSE(info.activeSelf());

    choice->enableBallToy();
    EXPECT_TRUE(shown().empty()) << "the first press takes the ball away";
    // The first press used up the hide, so this one shows a ball, and it must be one of the first
    // seven.
    choice->enableBallToy();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_LE(shown().front(), 7);
    EXPECT_FALSE(eventBall(shown().front()));
    choice->enableBallToyDefault();
    seconds(1);
    EXPECT_NE(shown(), std::vector<int>{8}) << "once chosen, the default ball stays in";
}

TEST_F(Balls, TheToyButtonBeforeHalfASecondCancelsTheDefaultBall) {
    choice->enableBallToyDefault();
    seconds(0.2f);
    choice->enableBallToy();
    // The ball picked is not known beforehand, so the result is kept and compared after the
    // default ball's time has passed.
    const std::vector<int> afterPress = shown();
    seconds(1);
    EXPECT_EQ(shown(), afterPress);
    ASSERT_EQ(afterPress.size(), 1u);
    EXPECT_NE(afterPress.front(), 8);
}

TEST_F(Balls, TheEventNeverUsesTheDefaultBallAndItsEndFlipsTheSameToggle) {
    std::set<int> seen;
    // Sixty rounds are there to meet all seven numbers. If they are equally likely, the chance of
    // missing one is below 0.1 percent.
    for (int i = 0; i < 60; ++i) {
        choice->restartBallGame();
        ASSERT_EQ(shown().size(), 1u);
        seen.insert(shown().front());
        EXPECT_TRUE(eventBall(shown().front()));
        EXPECT_TRUE(info.activeSelf());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // Marks every ball, since it is not known which one the next restart picks.
    for (GameObject* b : balls)
        b->getComponent<toyBallLogic>()->onceDo2 = true;
    choice->restartBallGame();
    const toyBallLogic& game = *balls[static_cast<size_t>(shown().front() - 1)]->getComponent<toyBallLogic>();
    EXPECT_FALSE(game.onceDo2) << "a restart also starts a fresh game";
    EXPECT_GE(game.timesYouCanTry, 4);

    // The restarts leave the toggle ready to show, so the first call swaps the event's ball for
    // the default one and the second takes that away.
    choice->enableBallToyAfterRandom();
    EXPECT_EQ(shown(), std::vector<int>{8}) << "from the show state the default ball comes out";
    EXPECT_FALSE(info.activeSelf());
    choice->enableBallToyAfterRandom();
    EXPECT_TRUE(shown().empty());
}

TEST_F(Balls, AnyOtherNumberPointsTheHelpAtTheFourthBall) {
    // 4 names the fourth ball itself, while 0 and 9 lie just outside 1 to 8 and fall back to it.
    for (int n : {0, 4, 9}) {
        choice->ballIDpass = n;
        EXPECT_EQ(choice->getCorrectBall(), balls[3]) << n;
    }
    choice->ballIDpass = 8;
    EXPECT_EQ(choice->getActiveBall(), balls[7]);
}

} // namespace
} // namespace paw::test
