/*
 * Checks the reading DesktopMotion gives while an arrow key reports side 1 or -1, and that the
 * walk recording replaces the tilt once the walk key is down.
 */
#include "platform/device/DesktopMotion.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace paw::platform {
namespace {

TEST(DesktopTiltTest, AnArrowKeyTiltsTheStillPhoneToItsSideAndTheWalkKeyWins) {
    int side = 0;
    bool walking = false;
    std::string error;
    DesktopMotion motion(
        StepRecording::parse("0 0 0 1\n", error), [&walking] { return walking; }, [&side] { return side; });
    EXPECT_EQ(motion.advance(0.1), kStillPhone);
    for (int s : {1, -1}) {
        SCOPED_TRACE(s);
        side = s;
        const engine::Vector3 g = motion.advance(0.1);
        // Leaning by tiltDegrees puts its sine into x, signed by the side, while the length stays
        // 1.
        EXPECT_NEAR(g.x, s * std::sin(DesktopMotion::tiltDegrees * 3.14159265f / 180), 1e-5f);
        EXPECT_LT(g.y, -0.8f) << "still mostly upright";
        EXPECT_NEAR(g.magnitude(), 1, 1e-5f);
    }
    walking = true;
    EXPECT_EQ(motion.advance(0.1), (engine::Vector3{0, 0, 1}));
}

} // namespace
} // namespace paw::platform
