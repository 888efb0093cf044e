#include "tests/platform/window/SdlTestWindow.hpp"

#include "engine/ui/Image.hpp"
#include "platform/window/FramePixels.hpp"
#include "platform/window/PictureWriter.hpp"
#include "platform/window/ScreenCapture.hpp"

#include <cstring>
#include <filesystem>
#include <string>

namespace paw::platform::test {
namespace {

bool samePixels(const Screenshot& a, const Screenshot& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.rgba(), b.rgba(), 4 * size_t(a.width()) * a.height()) == 0;
}

class ScreenCaptureTest : public SdlTestWindow {
protected:
    // A drawn frame with a few colours and a see-through panel.
    void drawRoom() {
        element("Wall", {0, 0, kWidth, kHeight}).addComponent<engine::Image>().setColor({0.85f, 0.8f, 0.7f, 1});
        element("Panel", {100, 60, 200, 120}).addComponent<engine::Image>().setColor({0.2f, 0.5f, 0.9f, 0.6f});
        frame();
    }
};

// The frame read back as it is and made into its picture later has the bytes of the frame read
// back as RGBA at once.
TEST_F(ScreenCaptureTest, AFrameMadeIntoItsPictureLaterIsTheFrameReadAsRgba) {
    drawRoom();
    const Screenshot direct = shot();
    std::optional<FramePixels> frame = FramePixels::read(window->renderer());
    ASSERT_TRUE(frame);
    std::optional<Screenshot> made = frame->toScreenshot();
    ASSERT_TRUE(made);
    EXPECT_TRUE(samePixels(*made, direct));
}

// A photo taken as the game ends: the game never took the answer, yet the file is written whole
// before the writer goes, with the frame's own pixels.
TEST_F(ScreenCaptureTest, APhotoTakenJustBeforeTheGameEndsIsWrittenWhole) {
    drawRoom();
    const Screenshot direct = shot();
    const std::filesystem::path file = assets.path() / "Pawville_1.png";
    {
        PictureWriter writer;
        ScreenCapture capture(writer);
        capture.setHeadless(false);
        capture.request(file);
        capture.deliver(FramePixels::read(window->renderer()));
        EXPECT_FALSE(capture.wanted());
    }
    std::string error;
    const std::optional<Screenshot> written = Screenshot::load(file, error);
    ASSERT_TRUE(written) << error;
    EXPECT_TRUE(samePixels(*written, direct));
}

} // namespace
} // namespace paw::platform::test
