#include "tests/platform/window/SdlTestWindow.hpp"

#include "platform/ads/SdlSurveyScreen.hpp"
#include "platform/ads/SimulatedSurvey.hpp"

namespace paw::platform::test {
namespace {

class SdlSurveyScreenTest : public SdlTestWindow {
protected:
    // A click at SDL's pixel (origin top-left), as the window would get it.
    static SDL_Event clickAt(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Done left of the centre, Close right of it, below the middle.
    static SDL_Event clickDone() { return clickAt(kWidth / 2 - 100, kHeight / 2 + 70); }
    static SDL_Event clickClose() { return clickAt(kWidth / 2 + 100, kHeight / 2 + 70); }

    SimulatedSurvey survey;
    int completed = 0;
    void request() {
        survey.requestSurvey([this] { ++completed; });
    }
};

TEST_F(SdlSurveyScreenTest, DoneCompletesTheWaitingSurveyAndCloseLeavesItUnfinished) {
    SdlSurveyScreen screen(window->renderer(), survey);
    EXPECT_FALSE(screen.handle(clickDone())) << "nothing waits: clicks go to the game";
    request();
    ASSERT_TRUE(screen.showing());
    frame();
    screen.paint();
    EXPECT_TRUE(screen.handle(clickAt(10, 10))) << "the game sees no click meanwhile";
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(screen.handle(clickDone()));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(screen.showing());

    request();
    EXPECT_TRUE(screen.handle(clickClose()));
    EXPECT_FALSE(screen.showing());
    EXPECT_FALSE(screen.handle(clickDone()));
    EXPECT_EQ(completed, 1) << "a survey closed unanswered reports nothing";
}

TEST_F(SdlSurveyScreenTest, TheWaitingSurveyIsDrawnOverTheGame) {
    SdlSurveyScreen screen(window->renderer(), survey);
    request();
    frame();
    screen.paint();
    const Screenshot s = shot();
    // The panel's paper near its top-left corner (SDL's row 25), the game dimmed beside it.
    EXPECT_TRUE(nearRgb(rgbAt(s, {20, kHeight - 26}), {242, 237, 217}));
    EXPECT_TRUE(nearRgb(rgbAt(s, {20, kHeight - 5}), {10, 10, 13}));
}

} // namespace
} // namespace paw::platform::test
