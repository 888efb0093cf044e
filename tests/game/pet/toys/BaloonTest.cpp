/*
 * Checks the balloon maker against simulated time: when it starts, runs on and stops, how many
 * balloons may be alive, what a tap does and which colours it hands out. The fixture builds one
 * maker and a copy function that assembles a balloon as a small object tree and records its logic
 * in a list. The tests press, release or tap by direct calls and then advance the world. The
 * maker's own count falls when a balloon pops, while the list only grows.
 */
#include "tests/game/pet/toys/ToyFixture.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/pet/baloonLogic.hpp"
#include "game/pet/toys/BaloonGenerator.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw::test {
namespace {

using engine::GameObject;

struct Baloons : ToyFixture {
    GameObject& makerObject = crate("maker", {0, 0});
    BaloonGenerator* maker = nullptr;
    std::vector<baloonLogic*> made;

    void SetUp() override {
        ToyFixture::SetUp();
        // Off until every field below is set, so that the maker does not come on half wired.
        makerObject.setActive(false);
        maker = &makerObject.addComponent<BaloonGenerator>();
        maker->timeToStillGenB = 3;
        maker->rigidy = &body(makerObject);
        maker->bodyGen = &makerObject.transform();
        maker->baloonInfSfx = &makerObject.addComponent<platform::AudioSourceComponent>();
        maker->baloonCopy = [this](engine::World& w, engine::Transform* parent) -> GameObject& {
            GameObject& copy = w.createObject("baloon", parent);
            GameObject& body = w.createObject("baloonBody", &copy.transform());
            body.setTag("Clouds");
            body.addComponent<engine::CircleCollider2D>().setRadius(0.2f);
            auto& b = body.addComponent<baloonLogic>();
            b.baloonGen = maker;
            GameObject& img = w.createObject("img", &body.transform());
            img.addComponent<engine::SpriteRenderer>();
            b.baloonImg = &img;
            // Raw pointers in order of making; an entry must not be followed once its balloon has
            // been destroyed.
            made.push_back(&b);
            return copy;
        };
        makerObject.setActive(true);
    }
};

TEST_F(Baloons, AShownMakerBlowsForTwoSecondsAndThenAsLongAsItGoesOnAfterRelease) {
    seconds(0.99f);
    EXPECT_EQ(maker->baloonsMade, 0) << "the first balloon comes after 1 s";
    seconds(2.02f); // the maker let itself go at 2 s
    const int atRelease = maker->baloonsMade;
    EXPECT_TRUE(maker->createIt);
    // The release at 2 s plus timeToStillGenB of 3 s puts the stop at 5 s. The clock stands at
    // 3.01 s before this wait and 6.01 s after it.
    seconds(3);
    EXPECT_FALSE(maker->createIt) << "3 s after the release it stops";
    const int stopped = maker->baloonsMade;
    EXPECT_GT(stopped, atRelease);
    seconds(2);
    EXPECT_EQ(maker->baloonsMade, stopped);
}

TEST_F(Baloons, TheMakerStopsAtTwentyAliveEvenWhileHeld) {
    maker->onGenDown();
    seconds(20);
    EXPECT_EQ(maker->baloonsMade, 20);
    EXPECT_EQ(made.size(), 20u);
    EXPECT_TRUE(maker->isBeingHeld);
    // Frees one place under the limit without destroying a balloon, so the list goes from 20 to
    // 21.
    maker->onDestroyBaloonCount();
    seconds(0.6f);
    EXPECT_EQ(made.size(), 21u) << "one popped, one more made";
}

TEST_F(Baloons, PressingAgainWithinTheRunOnContinuesWithoutAGap) {
    maker->onGenDown();
    maker->onGenUp();
    // 2.5 s is inside the 3 s run-on. The release's stop would fall at 3 s, and the checks come at
    // 3.5 s, so a stop left pending would show.
    seconds(2.5f);
    maker->onGenDown();
    seconds(1);
    EXPECT_TRUE(maker->createIt);
    EXPECT_FALSE(maker->isInvoking("delayedStop"));
}

TEST_F(Baloons, ABalloonTappedTwiceCountsDownOnceAndGoesASecondLater) {
    seconds(1.01f);
    ASSERT_EQ(made.size(), 1u);
    baloonLogic& b = *made.front();
    engine::Vector3 at = b.transform().position();
    engine::Camera& cam = world.createObject("cam").addComponent<engine::Camera>();
    cam.transform().setPosition({at.x, at.y, -10});
    b.cam = &cam;
    pointerTo({640, 360});
    steps(1);
    maker->baloonsMax = 1; // no new balloons in the way
    const int before = maker->baloonsMade;
    b.onMouseDown();
    b.onMouseDown();
    EXPECT_EQ(maker->baloonsMade, before - 1);
    EXPECT_FALSE(b.baloonImg->activeSelf());
    // Taken while the balloon still exists. The Ref turns false once the object is destroyed,
    // which lets the last check look at it without touching b.
    engine::Ref<GameObject> copy = &b.transform().parent()->gameObject();
    seconds(0.96f);
    EXPECT_TRUE(copy);
    seconds(0.1f);
    EXPECT_FALSE(copy) << "the whole copy is gone 1 s after the pop";
}

TEST(BaloonColours, ComeFromTheTableAndAnyOtherNumberTakesTheFirst) {
    struct Case {
        int r;
        int red, green, blue;
    };
    // 0 and 13 lie just outside the table's 1 to 12 and must give the same colour as 1.
    for (Case c : {Case{1, 173, 200, 255}, Case{4, 40, 153, 255}, Case{9, 255, 91, 92}, Case{12, 255, 223, 0},
                   Case{0, 173, 200, 255}, Case{13, 173, 200, 255}}) {
        const engine::Color got = BaloonGenerator::getColorB(c.r);
        EXPECT_NEAR(got.r * 255, c.red, 1e-3) << c.r;
        EXPECT_NEAR(got.g * 255, c.green, 1e-3) << c.r;
        EXPECT_NEAR(got.b * 255, c.blue, 1e-3) << c.r;
        EXPECT_EQ(got.a, 1) << c.r;
    }
}

} // namespace
} // namespace paw::test
