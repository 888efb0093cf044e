/*
 * Tests the share sheet, with SdlShareScreen alone over a test world and then in a whole
 * WindowRunner run. A text goes in through shareText on the device info the screen was built with;
 * the screen then shows it, takes the clicks and appears in the state dump under shareWindow. The
 * checks read that dump, the layout, the pixels and the clipboard. For a picture the order is
 * frame, paint, shot, so that the sheet lies over the game.
 */
#include "app/StateDump.hpp"
#include "app/WindowRunner.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/device/DesktopDeviceInfo.hpp"
#include "platform/window/SdlShareScreen.hpp"
#include "tests/platform/window/SdlTestWindow.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScopedEnv.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace paw::platform::test {
namespace {

const std::string kTitle = "Lets play Paw Ville together :)";
// Holds a letter of two bytes, characters that look like markup, and a link of 122 characters
// without a space, which can only fit the panel if it is broken inside the word.
const std::string kInvite = "Click on this link to add Zo\u00eb & <b>Max</b> as your friend :)\n"
                            "https://paw.example/invite?code=" +
                            std::string(90, 'x');

// The share sheet in a real window: a click at SDL's pixel (origin top-left) goes to it first.
class ShareTextWindow : public SdlTestWindow {
protected:
    // Only the release of the button is sent, at the middle of the box, with fractions cut off:
    // {10, 10, 1, 1} gives pixel 10, 10. The rest of the event stays zero.
    static SDL_Event clickAt(const SDL_FRect& box) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(box.x + box.w / 2);
        e.button.y = static_cast<int>(box.y + box.h / 2);
        return e;
    }
    // The test world's objects with the sheet over them, as the window's dump has them.
    nlohmann::ordered_json dump(SdlShareScreen& screen) {
        nlohmann::ordered_json state = app::dumpState(*world);
        app::addShareWindow(state, screen);
        return state;
    }
    // The game's own colour under the sheet's panel.
    void paintTheGame() {
        element("Backdrop", {0, 0, kWidth, kHeight})
            .addComponent<engine::Image>()
            .setColor({0.2f, 0.6f, 0.2f, 1});
    }

    DesktopDeviceInfo info{true};
};

TEST_F(ShareTextWindow, OpensOverTheGameWithTheTextAsTypedCopiesItAndCloses) {
    paintTheGame();
    SdlShareScreen screen(window->renderer(), info);
    frame();
    EXPECT_FALSE(screen.handle(clickAt({10, 10, 1, 1}))) << "nothing offered: clicks go to the game";
    EXPECT_TRUE(dump(screen)["shareWindow"].is_null());

    info.shareText(kTitle, kInvite);
    ASSERT_TRUE(screen.showing());
    frame();
    screen.paint();
    // A copy, because the boxes are used again after the sheet has closed, to probe the panel's
    // old place and click where its button was.
    const SdlShareScreen::Layout at = *screen.layout();
    const nlohmann::ordered_json open = dump(screen);
    EXPECT_EQ(open["shareWindow"]["title"], kTitle);
    EXPECT_EQ(open["shareWindow"]["text"], kInvite);
    const std::string lines = open["shareWindow"]["lines"].dump();
    EXPECT_NE(lines.find("Zo\u00eb & <b>Max</b>"), std::string::npos) << "the name shows as typed: " << lines;
    EXPECT_EQ(paw::test::layoutFindings(open), "") << "the long link is broken to fit its lines";
    const Screenshot s = shot();
    // Takes a point measured down from the panel's top left corner and flips it, as rgbAt counts y
    // from the bottom: 4 below a panel at y 100 is kHeight - 104.
    const auto inPanel = [&](float x, float y) {
        return rgbAt(s, {at.panel.x + x, static_cast<float>(kHeight) - at.panel.y - y});
    };
    EXPECT_TRUE(nearRgb(inPanel(4, 4), {242, 237, 217})) << "the panel's paper";
    // The backdrop's colour is 51, 153, 51, which adds up to 255, so the undimmed green would lie
    // above this limit of 240.
    EXPECT_LT(brightest(s, {0, 0, 4, 4}), 3 * 80) << "the game dimmed beside it";

    EXPECT_TRUE(screen.handle(clickAt({10, 10, 1, 1}))) << "the game sees no click meanwhile";
    EXPECT_TRUE(info.offeredText());
    EXPECT_TRUE(screen.handle(clickAt(at.copy)));
    // SDL hands over memory that the caller must free with SDL_free, so the text is copied into a
    // string for the comparison first.
    char* clipboard = SDL_GetClipboardText();
    EXPECT_EQ(std::string(clipboard), kInvite) << "the whole text, link included";
    SDL_free(clipboard);
    EXPECT_EQ(dump(screen)["shareWindow"]["copyLabel"], SdlShareScreen::captions(info.language()).copied);
    EXPECT_TRUE(info.offeredText()) << "copying leaves the sheet up";

    EXPECT_TRUE(screen.handle(clickAt(at.close)));
    EXPECT_FALSE(screen.showing());
    frame();
    // Painting with no text on offer must leave the frame alone, so the pixel that was paper
    // before has to be the backdrop's green now.
    screen.paint();
    EXPECT_TRUE(
        nearRgb(rgbAt(shot(), {at.panel.x + 4, static_cast<float>(kHeight) - at.panel.y - 4}), {51, 153, 51}))
        << "the game shows again";
    const nlohmann::ordered_json closed = dump(screen);
    EXPECT_TRUE(closed["shareWindow"].is_null());
    EXPECT_FALSE(screen.handle(clickAt(at.close)));

    info.shareText(kTitle, "again");
    EXPECT_EQ(dump(screen)["shareWindow"]["copyLabel"], SdlShareScreen::captions(info.language()).copy)
        << "a new text is not copied yet";
}

TEST_F(ShareTextWindow, AnyTextFitsThePanelAndAnOverlongOneEndsInAnEllipsis) {
    // In turn: an empty text, a title and a text without a space, 300 two-byte letters in one run,
    // and 400 words with a line break after every number divisible by 7. Only the last is too long
    // for the panel, so only there is cut true.
    const struct {
        std::string title, text;
        bool cut;
    } cases[] = {
        {"Hi", "", false},
        {std::string(60, 'T'), std::string(200, 'w'), false},
        {kTitle,
         [] {
             std::string umlauts;
             for (int i = 0; i < 100; ++i)
                 umlauts += "\u00e4\u00f6\u00fc";
             return umlauts;
         }(),
         false},
        {kTitle + " " + kTitle + " " + kTitle,
         [] {
             std::string many;
             for (int i = 0; i < 400; ++i)
                 many += "word" + std::to_string(i) + (i % 7 ? " " : "\n");
             return many;
         }(),
         true},
    };
    // One screen serves all the cases, so each new text also has to replace the one still showing.
    SdlShareScreen screen(window->renderer(), info);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        info.shareText(c.title, c.text);
        frame();
        screen.paint();
        const nlohmann::ordered_json state = dump(screen);
        EXPECT_EQ(paw::test::layoutFindings(state), "");
        const auto& lines = state["shareWindow"]["lines"];
        // Even the empty text must give a line; without one, back() below would have nothing to
        // return.
        ASSERT_FALSE(lines.empty());
        // dump() throws on invalid UTF-8, so a line broken between the two bytes of an umlaut
        // would show up here.
        EXPECT_NO_THROW(lines.dump()) << "a word is broken between characters, never inside one";
        const std::string last = lines.back();
        EXPECT_EQ(last.ends_with("\u2026"), c.cut) << last;
    }
}

TEST_F(ShareTextWindow, OnAGermanDesktopItsButtonsSpeakGerman) {
    const paw::test::ScopedEnv german("LC_ALL", "de_DE.UTF-8");
    // Made after the variable is set, unlike the fixture's info, which already exists when the
    // test body starts.
    DesktopDeviceInfo desktop{true};
    SdlShareScreen screen(window->renderer(), desktop);
    desktop.shareText(kTitle, kInvite);
    const SdlShareScreen::Layout at = *screen.layout();
    EXPECT_EQ(at.copyLabel.lines.front(), "Kopieren");
    EXPECT_EQ(at.closeLabel.lines.front(), "Schlie\u00dfen");
    EXPECT_TRUE(screen.handle(clickAt(at.copy)));
    // The layout is asked for again, since at still holds the captions from before the click.
    EXPECT_EQ(screen.layout()->copyLabel.lines.front(), "Kopiert");
}

// The game in its window: a text the game shares shows over it, readable and pictured.
TEST(ShareTextWindowRun, TheSheetShowsOverTheRunningGameAndPassesTheLayoutCheck) {
    if (paw::test::kSanitizerBuild) GTEST_SKIP() << "a whole window run: played in the optimised build";
    paw::test::useSoftwareRendering();
    paw::test::TempFolder temp;
    std::string whyNot;
    auto window = SdlWindow::open({"Pawville test", 1280, 720}, whyNot);
    if (!window) GTEST_SKIP() << "no display (" << whyNot << "): run under xvfb-run to draw";
    const std::filesystem::path shot = temp / "shot.png";
    const app::RunOptions options =
        app::parseOptions({"--data-dir", (temp / "data").string(), "--seconds", "1", "--screenshot",
                           shot.string(), "--dump-state", "--seed", "1", "--log-level", "off"});
    ASSERT_EQ(options.error, "");
    app::WindowRunner runner(std::move(window), options, std::nullopt);
    // Offered through the game's own device call, after the runner is built and before its loop
    // starts. The window has been moved into the runner by then and can no longer be used here.
    device::shareText(kTitle, kInvite);
    runner.run();
    std::ostringstream out, err;
    ASSERT_EQ(runner.finish(out, err), 0) << err.str();
    const nlohmann::ordered_json shown = nlohmann::ordered_json::parse(out.str());
    EXPECT_EQ(shown["shareWindow"]["text"], kInvite);
    EXPECT_EQ(paw::test::layoutFindings(shown), "");
    EXPECT_EQ(shown["labelledPanels"], nlohmann::json::array());
}

} // namespace
} // namespace paw::platform::test
