/*
 * Checks the dragging shared by the bathroom tools: which press grabs, how the tool follows and
 * where a release sends it back. The first test calls the limit check directly for six tools, and
 * the others drive the flea can and the tweezers in the home. The limits themselves count as
 * inside.
 */
#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"

namespace paw::test {

TEST(careToolDrag, ReleasesJustInsideStayAndJustOutsideGoBackOnEachAxis) {
    constexpr float step = 0.01f;
    for (const careTool* tool : {&careTools::magnifier, &careTools::tweezers, &careTools::spray,
                                 &careTools::showerHead, &careTools::sponge, &careTools::toothBrush}) {
        SCOPED_TRACE(tool->tag);
        // The other axis is held at its middle, so only the edge under test can decide the answer.
        const float midY = (careToolDrag::lowerY + tool->upperY) / 2,
                    midX = (careToolDrag::lowerX + tool->upperX) / 2;
        // Each pair is a release point and whether it counts as outside. A point exactly on a
        // limit stays, and one 0.01 past it goes back.
        for (const auto& [p, out] : {std::pair{engine::Vector3{tool->upperX, midY, 0}, false},
                                     {engine::Vector3{tool->upperX + step, midY, 0}, true},
                                     {engine::Vector3{careToolDrag::lowerX, midY, 0}, false},
                                     {engine::Vector3{careToolDrag::lowerX - step, midY, 0}, true},
                                     {engine::Vector3{midX, tool->upperY, 0}, false},
                                     {engine::Vector3{midX, tool->upperY + step, 0}, true},
                                     {engine::Vector3{midX, careToolDrag::lowerY, 0}, false},
                                     {engine::Vector3{midX, careToolDrag::lowerY - step, 0}, true}})
            EXPECT_EQ(careToolDrag::outside(*tool, p), out) << p.x << "," << p.y;
    }
}

struct CareToolGrab : BathroomFixture {
    void SetUp() override {
        BathroomFixture::SetUp();
        bath->onFleaBtnClicked();
        game.frame();
        pick(180);
        game.frame();
    }
};

TEST_F(CareToolGrab, OnlyAFreshPressWhoseRayMeetsTheToolFirstGrabs) {
    const engine::Vector3 onCan = at(can()) + engine::Vector3{0, 0.2f, 0};
    down(onCan + engine::Vector3{3, 0, 0});
    EXPECT_FALSE(can().drag.isBeingHeld) << "a press beside the can";
    move(onCan);
    game.advance(0.2);
    EXPECT_FALSE(can().drag.isBeingHeld) << "a finger already down slides onto it";
    // The finger has to lift before the next press counts as a new one.
    up(onCan);
    down(onCan);
    EXPECT_TRUE(can().drag.isBeingHeld);
    move(onCan + engine::Vector3{-2, 1, 0});
    // The finger moved 2 to the left, so the can's x is the finger's new x less OffsetX.
    EXPECT_NEAR(at(can()).x, onCan.x - 2 - can().drag.OffsetX, 1e-4f)
        << "it follows the finger less its offset";
    up(onCan + engine::Vector3{-2, 1, 0});
    EXPECT_FALSE(can().drag.isBeingHeld);
}

TEST_F(CareToolGrab, AReleaseOutsideThePlayAreaGoesBackToTheRest) {
    down(at(can()) + engine::Vector3{0, 0.2f, 0});
    // The point is above the play area, so the release sends the can to restPosition and does not
    // leave it there.
    move({-1, 6, 0});
    up({-1, 6, 0});
    EXPECT_EQ(at(can()), can().drag.restPosition);
}

TEST_F(BathroomFixture, OnATabletScreenTheTweezersSitOnTheFinger) {
    engine::Screen::setSize(1000, 800);
    bath->onTickBtnClicked();
    tweezers().gameObject().setActive(true);
    game.frame();
    EXPECT_EQ(tweezers().drag.OffsetX, 0);
    EXPECT_EQ(tweezers().drag.OffsetY, 0);
    // The screen size is static and would carry over into the tests that follow.
    engine::Screen::setSize(1280, 720);
}

} // namespace paw::test
