/*
 * Checks how the pet's video surface is sized to the screen and how its green key falls back to a
 * simpler one. The sizing and colour rules are tested as plain static calls. The ShaderCheck tests
 * bring up the home first, then feed made-up screenshots to the check and read the outcome from
 * the preferences, the surface's key threshold and the analytics events.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/scaleObjectToFullScreenVid.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/window/Screenshot.hpp"

namespace paw::test {
namespace {

using Fit = scaleObjectToFullScreenVid;

TEST(ScreenFit, TheSurfaceFillsTheWidthOfNarrowScreensAndTheHeightOfWideOnes) {
    struct Case {
        int width, height, scene;
        engine::Vector3 scale;
    };
    // Scenes 1 and 14 fill the width even on a wide screen: 12 * 1950 / 900 is 26 wide and 26 * 9
    // / 16 is 14.625 high, more than the 12 units in view.
    const Case cases[] = {
        {1600, 1200, 3, {16, 9, 1}},
        {1950, 900, 3, {21.333334f, 12, 1}},
        {1950, 900, 1, {26, 14.625f, 1}},
        {1950, 900, 14, {26, 14.625f, 1}},
        // Between the test's 1.77 and the scale's 16/9 the height is filled and the sides stick out.
        {1775, 1000, 3, {21.333334f, 12, 1}},
        {1765, 1000, 3, {21.18f, 21.18f / 1.7777778f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " scene " << c.scene);
        // The 6 is half the view's height in world units, so the view is 12 high. At 1600x1200 it
        // is 16 wide, and a 16:9 surface of that width is 9 high.
        const engine::Vector3 scale = Fit::fitScale(c.width, c.height, 6, c.scene);
        EXPECT_NEAR(scale.x, c.scale.x, 1e-5);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-5);
        EXPECT_EQ(scale.z, 1);
    }
}

TEST(ScreenFit, GreenIsLowRedAndLowBlueWhateverTheGreen) {
    EXPECT_TRUE(Fit::checkIfColorIsGreen({0, 1, 0, 1}));
    // Black-like colours pass as well, since the green channel is not asked for. That is how the
    // dark sample of 20 in 255, about 0.08 a channel, counts as a fault further down.
    EXPECT_TRUE(Fit::checkIfColorIsGreen({0.1f, 0, 0.1f, 1}));
    EXPECT_FALSE(Fit::checkIfColorIsGreen({0.2f, 1, 0, 1}));
    EXPECT_FALSE(Fit::checkIfColorIsGreen({0, 1, 0.3f, 1}));
}

// fit() goes through the pet, which is null until becomeReady has opened the home, so each test
// calls that first.
struct ShaderCheck : PetFixture {
    static constexpr int kWidth = 90, kHeight = 90;
    Fit& fit() { return *pet->scaleObjectToFullScreenVidS; }
    // The picture has to be supplied before the check starts, and the result is there only after
    // checkDelay, hence the wait of a little longer.
    void runCheck(const platform::Screenshot& picture) {
        game.device().screenCapture.supply(picture);
        fit().checkShader();
        game.advance(Fit::checkDelay + 0.1);
    }
    // Counts events by the start of their name, and only those with a single unnamed parameter of
    // value 0.
    int errorEvents(std::string_view name) {
        int n = 0;
        for (const auto& logged : game.analytics().events())
            n += logged.event.name.starts_with(name) && logged.event.parameters.size() == 1 &&
                 logged.event.parameters[0].name.empty() &&
                 std::get<std::int64_t>(logged.event.parameters[0].value) == 0;
        return n;
    }
    // Half-bright in red and blue, so no sample of it reads as green.
    static platform::Screenshot grey() {
        return platform::Screenshot::filled(kWidth, kHeight, {128, 128, 128, 255});
    }
};

TEST_F(ShaderCheck, AGreenOrDarkSampleSwitchesToTheSimpleKeyAndReportsTheDevice) {
    game.deviceInfo().setDeviceModel("Tablet9");
    game.deviceInfo().setOperatingSystem("Linux 6.1");
    becomeReady();
    EXPECT_EQ(fit().shaderCheckGet(), Fit::shaderUntested);
    // Read before the first check, because a fault overwrites the threshold.
    const float normal = pet->videoSurface->keyThreshold;
    runCheck(grey());
    EXPECT_EQ(game.preferences().getInt(Fit::shaderCheckKey), Fit::shaderWorks);
    EXPECT_EQ(pet->videoSurface->keyThreshold, normal);
    EXPECT_EQ(errorEvents("ShaderError_Tablet9_Linux 6.1"), 0);

    const std::array<std::uint8_t, 4> faults[] = {{0, 255, 0, 255}, {20, 20, 20, 255}};
    for (const auto& colour : faults) {
        runCheck(platform::Screenshot::filled(kWidth, kHeight, colour));
        EXPECT_EQ(game.preferences().getInt(Fit::shaderCheckKey), Fit::shaderSimple);
        EXPECT_EQ(pet->videoSurface->keyThreshold, Fit::simpleThreshold);
    }
    // One event for each faulty picture; the grey one added none, though checkTimes counts all
    // three.
    EXPECT_EQ(errorEvents("ShaderError_Tablet9_Linux 6.1"), 2);
    EXPECT_EQ(fit().checkTimes, 3);
}

TEST_F(ShaderCheck, SampleHeightsCountFromTheBottom) {
    becomeReady();
    // The third sample: the centre column, a ninth of the height up from the bottom.
    const int x = kWidth / 2, up = kHeight / 9;
    platform::Screenshot nearTop = grey();
    nearTop.setPixel(x, up, {0, 255, 0, 255});
    runCheck(nearTop);
    EXPECT_EQ(game.preferences().getInt(Fit::shaderCheckKey), Fit::shaderWorks);
    platform::Screenshot nearBottom = grey();
    // Picture rows count from the top, so ten up from the bottom is row 90 - 1 - 10 = 79. The
    // green at row 10 above has to go unnoticed.
    nearBottom.setPixel(x, kHeight - 1 - up, {0, 255, 0, 255});
    runCheck(nearBottom);
    EXPECT_EQ(game.preferences().getInt(Fit::shaderCheckKey), Fit::shaderSimple);
}

TEST_F(ShaderCheck, ARememberedFaultUsesTheSimpleKeyAtEveryStart) {
    // Stored before the home opens, as the fallback is applied on the way up, without a screenshot
    // being supplied.
    game.preferences().setInt(Fit::shaderCheckKey, Fit::shaderSimple);
    becomeReady();
    EXPECT_EQ(pet->videoSurface->keyThreshold, Fit::simpleThreshold);
    EXPECT_EQ(errorEvents("ShaderError_Headless_Linux"), 1);
}

// The scale is in world units; the surface, drawn on its canvas, covers the whole screen.
TEST_F(ShaderCheck, TheHomeSurfaceSpansTheScreen) {
    becomeReady();
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject& surface = pet->videoSurface->gameObject();
    const engine::Vector3 scale = surface.transform().localScale();
    const engine::Vector3 expected =
        Fit::fitScale(engine::Screen::width(), engine::Screen::height(), camera->orthographicSize(), 3);
    EXPECT_EQ(scale, expected);
    EXPECT_EQ(pet->cancelMiniGameS->dogNormalScale, expected);
    // Corner 0 is the lower left and corner 2 the upper right, enough to pin down all four edges.
    engine::Vector3 corners[4];
    surface.rectTransform()->worldCorners(corners);
    const engine::Canvas& canvas = *engine::Canvas::rootOf(surface);
    const engine::Vector2 low = canvas.worldToScreenPoint(corners[0]);
    const engine::Vector2 high = canvas.worldToScreenPoint(corners[2]);
    EXPECT_NEAR(low.x, 0, 0.5f);
    EXPECT_NEAR(low.y, 0, 0.5f);
    EXPECT_NEAR(high.x, static_cast<float>(engine::Screen::width()), 0.5f);
    EXPECT_NEAR(high.y, static_cast<float>(engine::Screen::height()), 0.5f);
}

} // namespace
} // namespace paw::test
