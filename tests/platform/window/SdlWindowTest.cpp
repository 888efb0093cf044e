/*
 * Plays frames by hand in an SDL window and checks the results: clicks pushed through SDL's queue
 * show up in a listener's counter, and drawing is judged from pixels read back after a frame. The
 * button tests share a scene built anew for each test; they change its label or panel, call
 * frame(), then take shot(), in that order, because a change is not in the picture until a frame
 * has drawn it. The video and screen tests use the bare window, while the driver tests open none
 * and call static name checks on SdlWindow.
 */
#include "tests/platform/window/SdlTestWindow.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VideoFrameSource.hpp"
#include "engine/ui/VideoSurface.hpp"

#include <vector>

namespace paw::platform::test {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Drawn as 26, 26, 38, a sum of 90, so the bare panel stays under the 150 limit used below for "no
// text here", while white text can reach 765.
constexpr Color kDarkPanel{0.1f, 0.1f, 0.15f, 1};

// A button high on the screen, so a y that is not flipped misses it.
struct ButtonScene : SdlTestWindow {
    void SetUp() override {
        SdlTestWindow::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only. Without this check the
        // code below would use a world and canvas that were never created.
        if (IsSkipped()) return;
        // Covers x 40 to 340 and y 220 to 320 from the bottom of a 360-pixel screen; mirrored,
        // that is y 40 to 140, which does not overlap it.
        engine::GameObject& b = element("Play", {40, 220, 300, 100});
        b.addComponent<engine::Image>().setColor(kDarkPanel);
        button = &b.addComponent<engine::Button>();
        button->onClick().addListener(b, [this] { ++clicks; });
        engine::GameObject& label = world->createUIObject("Label", &b.transform());
        // Anchored to the parent's corners with no size delta, the label takes exactly the
        // button's rectangle.
        label.rectTransform()->setAnchors({0, 0}, {1, 1});
        label.rectTransform()->setSizeDelta({0, 0});
        text = &label.addComponent<engine::Text>();
        text->setText("Play");
        text->setFontSize(40);
        text->setAlignment(engine::TextAnchor::MiddleLeft);
    }

    // Both pointers are borrowed from objects in the world, and stay null when the test is
    // skipped.
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    int clicks = 0;
};

using SdlWindowButton = ButtonScene;

TEST_F(SdlWindowButton, AClickThroughSdlReachesTheListener) {
    frame();
    // click() turns y 270 into SDL's 360 - 270 = 90, and the input has to turn it back for the
    // press to land on the button.
    click({190, 270});
    EXPECT_EQ(clicks, 1);
    click({190, 360 - 270}); // where the button would be with y the wrong way up
    click({500, 270});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlWindowButton, TextIsDrawnWhereItsRectAndAlignmentPutIt) {
    frame();
    Screenshot s = shot();
    // "Play" at 40 px, left-aligned and centred vertically in the 300x100 button.
    EXPECT_GT(brightest(s, {40, 250, 110, 40}), 600) << "white text on the left of the button";
    EXPECT_LT(brightest(s, {200, 230, 130, 80}), 150) << "nothing but the dark panel right of the text";
    // Ten pixels in from the button's top right corner, clear of the text.
    EXPECT_TRUE(nearRgb(rgbAt(s, {330, 310}), std::array{26, 26, 38})) << "the panel's own colour";

    text->setAlignment(engine::TextAnchor::LowerRight);
    frame();
    s = shot();
    EXPECT_LT(brightest(s, {40, 250, 110, 40}), 150) << "moved away";
    EXPECT_GT(brightest(s, {230, 220, 110, 45}), 600) << "now at the lower right";
}

TEST_F(SdlWindowButton, APressedOrUnusableButtonIsDrawnDarker) {
    auto panelBrightness = [this] {
        frame();
        auto rgb = rgbAt(shot(), {330, 310});
        return rgb[0] + rgb[1] + rgb[2];
    };
    // On the dark panel a darker tint would shift the sum by little; white leaves a wide range to
    // compare.
    button->gameObject().getComponent<engine::Image>()->setColor(Color::white());
    const int normal = panelBrightness();

    // Only the press is pushed, with no release, so the button is still held in the frames that
    // follow. SDL's y of 90 is 270 from the bottom, inside the button.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 190;
    down.button.y = 90;
    SDL_PushEvent(&down);
    const int pressed = panelBrightness();
    EXPECT_TRUE(button->isPressed());
    EXPECT_LT(pressed, normal);

    // The release has still not come, so this compares an unusable button with the pressed look,
    // not with the normal one.
    button->setInteractable(false);
    EXPECT_LT(panelBrightness(), pressed);
}

TEST_F(SdlWindowButton, BestFitShrinksALongLabelIntoItsRect) {
    text->setText("A label far too long for one line of this button");
    text->setFontSize(60);
    // Strips just outside the button, five pixels clear of its edges at y 320 and 220, so that
    // only overflowing text can brighten them.
    const Rect above{40, 325, 300, 35}, below{40, 180, 300, 35};
    frame();
    Screenshot s = shot();
    // Shows first that the strips do catch overflow; otherwise the dark checks after the best fit
    // would prove nothing.
    ASSERT_GT(std::max(brightest(s, above), brightest(s, below)), 600) << "at 60 px the lines overflow";

    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(8);
    text->setResizeTextMaxSize(60);
    frame();
    s = shot();
    EXPECT_GT(brightest(s, {40, 220, 300, 100}), 600) << "drawn inside";
    EXPECT_LT(brightest(s, above), 150);
    EXPECT_LT(brightest(s, below), 150);
}

TEST_F(SdlWindowButton, ColourTagsColourTheirWords) {
    text->setText("<color=#ff0000>Red</color>");
    frame();
    Screenshot s = shot();
    int reddest = 0;
    for (int y = 250; y < 290; ++y)
        for (int x = 40; x < 160; ++x) {
            auto rgb = rgbAt(s, {static_cast<float>(x), static_cast<float>(y)});
            // Red minus green is 0 for white text and for the panel (26 - 26), so only a red
            // letter can raise it; pure red gives 255.
            reddest = std::max(reddest, rgb[0] - rgb[1]);
        }
    EXPECT_GT(reddest, 150);
}

// Labels keep their layout and letters between frames: what changed must still show.
TEST_F(SdlWindowButton, ALabelRecolouredOrRewrittenShowsTheChangeInTheNextFrame) {
    // Each call draws one frame before reading, so the first call after a change sees the very
    // next frame.
    auto reddest = [this](Rect area) {
        frame();
        Screenshot s = shot();
        int most = 0;
        for (float y = area.y; y < area.yMax(); ++y)
            for (float x = area.x; x < area.xMax(); ++x) {
                auto rgb = rgbAt(s, {x, y});
                // Blue is subtracted here: white gives 0 and the panel 26 - 38 = -12, which never
                // beats the starting 0.
                most = std::max(most, rgb[0] - rgb[2]);
            }
        return most;
    };
    // The second area begins at x 150, where the first ends, so red there must come from letters
    // beyond "Play".
    const Rect word{40, 250, 110, 40}, further{150, 250, 180, 40};
    EXPECT_LT(reddest(word), 50) << "white at first";
    text->setColor({1, 0, 0, 1});
    EXPECT_GT(reddest(word), 150) << "the new colour";
    EXPECT_LT(reddest(further), 50) << "nothing beyond the word yet";
    text->setText("Play again");
    EXPECT_GT(reddest(further), 150) << "the longer string";
}

// A player stand-in whose every frame is one colour.
class SolidFrames : public engine::VideoFrameSource {
public:
    // Fills the buffer with four bytes a pixel and no row padding: 32 by 18 makes 2304 bytes.
    SolidFrames(int width, int height, std::array<uint8_t, 4> rgba) : width_(width), height_(height) {
        for (int i = 0; i < width * height; ++i)
            pixels_.insert(pixels_.end(), rgba.begin(), rgba.end());
    }
    // The number never advances, matching pixels that are not touched after construction.
    int currentFrame() const override { return 0; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    const uint8_t* rgba() const override { return pixels_.data(); }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

using SdlWindowVideo = SdlTestWindow;

TEST_F(SdlWindowVideo, ASurfaceShowsItsSourcesFrameWhereItIs) {
    // The surface is given this object's address, so it has to live through the frame drawn below.
    SolidFrames source(32, 18, {20, 200, 90, 255});
    engine::GameObject& screen = element("Video", {320, 40, 200, 120});
    screen.addComponent<engine::VideoSurface>().setSource(&source);
    frame();
    Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {420, 100}), std::array{20, 200, 90}));
    // Five pixels in from the lower left corner of the rectangle, where a misplaced or flipped
    // surface would miss.
    EXPECT_TRUE(nearRgb(rgbAt(s, {325, 45}), std::array{20, 200, 90}));
    EXPECT_FALSE(nearRgb(rgbAt(s, {200, 100}), std::array{20, 200, 90}));
}

using SdlWindowScreen = SdlTestWindow;

TEST_F(SdlWindowScreen, TheScreenFollowsTheWindowsSize) {
    frame();
    ASSERT_EQ(engine::Screen::width(), kWidth);
    // syncScreen() is not called again here, so the new size has to reach Screen through frame()
    // alone.
    SDL_SetWindowSize(SDL_RenderGetWindow(window->renderer()), 800, 450);
    frame();
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 450);
}

TEST(SdlWindowDriverTest, OnlyRealDisplaysCountUnlessAFallbackIsAskedFor) {
    EXPECT_TRUE(SdlWindow::showsWindows("x11", ""));
    EXPECT_TRUE(SdlWindow::showsWindows("wayland", "x11"));
    EXPECT_FALSE(SdlWindow::showsWindows("offscreen", ""));
    EXPECT_FALSE(SdlWindow::showsWindows("dummy", "x11,wayland"));
    // The second argument is a comma-separated list, matched without regard to case.
    EXPECT_TRUE(SdlWindow::showsWindows("offscreen", "x11,Offscreen"));
    // Names match whole: "offscreen" is only a prefix of "offscreen2", so it does not count.
    EXPECT_FALSE(SdlWindow::showsWindows("offscreen", "offscreen2"));
}

TEST(SdlWindowDriverTest, GlDriversThatRasteriseOnTheCpuAreKnownByName) {
    const struct {
        const char* name;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    // The list includes a hardware driver whose name also mentions LLVM, so that word alone must
    // not mark a driver as drawing on the CPU; nor may an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(SdlWindow::drawsOnTheCpu(c.name), c.cpu) << c.name;
}

} // namespace
} // namespace paw::platform::test
