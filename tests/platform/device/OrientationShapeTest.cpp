/*
 * Checks how OrientationShape turns the Screen's orientation into a window size. follow() returns
 * a size when the window has to change and nullopt when it already fits; the tests then set that
 * size on the Screen themselves, as a resized window would. Screen is shared global state, so the
 * fixture resets it before and after each test.
 */
#include "platform/device/OrientationShape.hpp"

#include "engine/objects/Screen.hpp"

#include <gtest/gtest.h>

namespace paw::platform {
namespace {

using engine::Screen;
using engine::ScreenOrientation;
using Size = OrientationShape::Size;

class OrientationShapeTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::reset(); }
    void TearDown() override { Screen::reset(); }
    OrientationShape shape;
};

TEST_F(OrientationShapeTest, PortraitIsAPhoneStandingUpInTheHeightAndLandscapeComesBack) {
    // Portrait keeps the height and takes 9/16 of it as width: 720 gives 405, 768 gives 432, and
    // 1080 gives 607.5, which becomes 608.
    const struct {
        int width, height;
        Size portrait;
    } displays[] = {{1280, 720, {405, 720}}, {1024, 768, {432, 768}}, {2400, 1080, {608, 1080}}};
    for (const auto& d : displays) {
        SCOPED_TRACE(d.width);
        Screen::setSize(d.width, d.height);
        EXPECT_EQ(shape.follow(), std::nullopt) << "landscape already";
        Screen::setOrientation(ScreenOrientation::Portrait);
        EXPECT_EQ(shape.follow(), d.portrait);
        Screen::setSize(d.portrait.width, d.portrait.height);
        EXPECT_EQ(shape.follow(), std::nullopt) << "turned once";
        Screen::setOrientation(ScreenOrientation::LandscapeLeft);
        // The size from before the turn comes back. It has to be remembered, since 432x768 alone
        // does not tell that the window was 1024 wide.
        EXPECT_EQ(shape.follow(), (Size{d.width, d.height}));
    }
}

TEST_F(OrientationShapeTest, AutoRotationTurnsToLandscapeWhereOneIsAllowed) {
    Screen::setOrientation(ScreenOrientation::PortraitUpsideDown);
    ASSERT_EQ(shape.follow(), (Size{405, 720}));
    Screen::setSize(405, 720);
    // The way home: landscape allowed, portrait not, then AutoRotation.
    Screen::setAutorotateToPortrait(false);
    Screen::setAutorotateToPortraitUpsideDown(false);
    Screen::setOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(shape.follow(), (Size{1280, 720}));
    // The orientation stays AutoRotation; only the allowed directions change, and that alone must
    // turn the window.
    Screen::setAutorotateToLandscapeLeft(false);
    Screen::setAutorotateToLandscapeRight(false);
    Screen::setAutorotateToPortrait(true);
    EXPECT_EQ(shape.follow(), (Size{405, 720})) << "only portrait allowed";
}

} // namespace
} // namespace paw::platform
