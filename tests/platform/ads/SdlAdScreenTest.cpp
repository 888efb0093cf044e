#include "tests/platform/window/SdlTestWindow.hpp"

#include "platform/ads/SdlAdScreen.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace paw::platform::test {
namespace {

class SdlAdScreenTest : public SdlTestWindow {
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
    // The close button sits in the top-right corner.
    static SDL_Event clickClose() { return clickAt(kWidth - 60, 50); }
};

TEST_F(SdlAdScreenTest, AnAdClosedBeforeItsEndEarnsNothingAndOneWatchedToTheEndClosesItself) {
    SdlAdScreen screen(window->renderer());
    std::optional<bool> watched;
    screen.showAd({"one", "get_snack", true, true}, [&](bool full) { watched = full; });
    screen.tick(1);
    screen.paint();
    EXPECT_TRUE(screen.handle(clickAt(10, kHeight - 10))) << "the game sees no click meanwhile";
    EXPECT_FALSE(watched);
    EXPECT_TRUE(screen.handle(clickClose()));
    EXPECT_EQ(watched, false);
    EXPECT_FALSE(screen.showing());

    watched.reset();
    screen.showAd({"two", "sceneloaded_mainscene", false, true}, [&](bool full) { watched = full; });
    screen.tick(SdlAdScreen::kAdSeconds);
    EXPECT_EQ(watched, true);
    EXPECT_FALSE(screen.handle(clickClose())) << "gone: clicks go to the game again";
}

// The caption is the game's id of the request ("get_snack"): it goes to the log, never to the player.
TEST_F(SdlAdScreenTest, TheRequestsIdIsNotShownOnTheAd) {
    SdlAdScreen screen(window->renderer());
    auto painted = [&](const std::string& caption) {
        screen.showAd({"one", caption, true, true}, [](bool) {});
        screen.paint();
        std::optional<Screenshot> s = Screenshot::capture(window->renderer());
        screen.handle(clickClose());
        return s;
    };
    const std::optional<Screenshot> snack = painted("get_snack"), wide = painted("random_event_tryagain");
    ASSERT_TRUE(snack && wide);
    ASSERT_EQ(snack->width(), wide->width());
    const size_t bytes = 4 * size_t(snack->width()) * size_t(snack->height());
    EXPECT_TRUE(std::equal(snack->rgba(), snack->rgba() + bytes, wide->rgba()));
}

TEST_F(SdlAdScreenTest, TheFormAnswersWithTheButtonPressed) {
    SdlAdScreen screen(window->renderer());
    for (const bool accept : {true, false}) {
        std::optional<bool> answer;
        screen.showConsentForm(!accept, [&](bool a) { answer = a; });
        screen.paint();
        // Accept left of the centre, Decline right of it, below the middle.
        screen.handle(clickAt(kWidth / 2 + (accept ? -100 : 100), kHeight / 2 + 70));
        EXPECT_EQ(answer, accept);
        EXPECT_FALSE(screen.showing());
    }
}

} // namespace
} // namespace paw::platform::test
