#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "game/pet/video/DogPlayLogic.hpp"

namespace paw::test {

namespace {
constexpr int kSpray = 180;
constexpr int kHealth = 5;
} // namespace

struct FleaGame : BathroomFixture {
    void startWithCan() {
        bath->onFleaBtnClicked();
        game.frame();
        pick(kSpray);
        game.frame();
    }
    void grabCan() { down(at(can()) + engine::Vector3{0, 0.2f, 0}); }
};

TEST_F(FleaGame, HeldOnTheNinthSprayComesAt8_4SecondsAndEndsTheGame) {
    startWithCan();
    ASSERT_TRUE(can().gameObject().activeSelf());
    grabCan();
    ASSERT_TRUE(can().drag.isBeingHeld);
    game.advance(8.3);
    EXPECT_EQ(can().countFumes, 8);
    EXPECT_FALSE(can().startEnd);
    game.advance(0.15);
    EXPECT_TRUE(can().startEnd) << "the ninth spray ends it at the next late update";
    EXPECT_EQ(can().countFumes, 0);
    EXPECT_FALSE(open("Health")) << "the daily key \"flee\" is recorded";
}

} // namespace paw::test
