#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/platform/window/PaintedFrame.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/TempFolder.hpp"

#include "app/StateDump.hpp"
#include "engine/objects/Screen.hpp"
#include "game/cloud/screens/silentLoginListeneriOS.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/cloud/CoreGameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "scenes/common/Leaderboard.hpp"
#include "scenes/common/UiParts.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using Fault = platform::HeadlessCloud::Fault;

// A player signed in on this computer whose XP the start-up posts, and Bob, who posted from his own
// data folder on the same desktop; the leaderboard button on a canvas of the test's.
struct Leaderboard : StartupFixture {
    static constexpr int kOwnXp = 120;
    static constexpr int kBobXp = 300;
    TempFolder bobsFolder{"leaderboard-bob"};

    void SetUp() override {
        StartupFixture::SetUp();
        game.preferences().setInt("SignedIn", 1);
        game.saveFile().saveInt("currentxpbordercolli", kOwnXp);
        game.saveFile().saveInt("currentxpshibainu", 5);
        ReturnInfo::getBreed = std::string(breeds::borderCollie);
    }
    // Bob posts, then the game starts and posts its own.
    void bothPosted() {
        platform::CoreGameService bob(game.cloud(), bobsFolder.path(), "Bob");
        bool posted = false;
        bob.reportScore(1, kBobXp, [&](bool ok) { posted = ok; });
        boot();
        runUntil([&] { return posted && game.cloud().asked("reportScore") == 3; }, 10);
        game.advance(1);
        engine::GameObject& canvas = scenes::ui::canvas(world(), "TestCanvas", 0);
        scenes::ui::addLeaderboardButton(world(), canvas.transform(), {0, -250});
    }
    std::vector<std::string> lines() {
        std::vector<std::string> shown;
        for (int i = 1; i <= platform::GameService::kLeaderboardLines; ++i) {
            const std::string name = game.text("LeaderboardName" + std::to_string(i));
            if (!name.empty())
                shown.push_back(name + " " + game.text("LeaderboardScore" + std::to_string(i)));
        }
        return shown;
    }
    std::string ownName() { return game.cloud().gameService().playerName(); }
    // The layout check's findings on the window and the button (the first scene behind them is
    // laid out for the screen it was built on).
    std::string windowFindings() {
        std::istringstream all(layoutFindings(app::dumpState(world())));
        std::string ours;
        for (std::string line; std::getline(all, line);)
            if (line.find("/LeaderboardCanvas") != std::string::npos ||
                line.find("/TestCanvas") != std::string::npos)
                ours += line + '\n';
        return ours;
    }
};

TEST_F(Leaderboard, BothPlayersPostedAtStartUpAreListedBestFirst) {
    bothPosted();
    ASSERT_EQ(game.find("LeaderboardWindow_NOFF"), nullptr) << "closed until a board is shown";
    ASSERT_TRUE(game.tap("LeaderboardBtn"));
    game.advance(0.5);
    ASSERT_NE(game.find("LeaderboardWindow_NOFF"), nullptr);
    EXPECT_EQ(game.text("LeaderboardTitle"), "Leaderboard");
    EXPECT_EQ(lines(), (std::vector<std::string>{"1. Bob 300", "2. " + ownName() + " 120"}));
    EXPECT_EQ(game.text("LeaderboardStatus"), "");
    const auto recorded = app::leaderboardRecord(game.cloud().gameService().leaderboardScreen());
    EXPECT_EQ(recorded.dump(), R"({"showing":1,"board":1,"state":"shown","scores":[300,120]})");
    ASSERT_TRUE(game.tap("LeaderboardCloseBtn"));
    EXPECT_EQ(game.find("LeaderboardWindow_NOFF"), nullptr);
}

// The desktop has no listener of its own for silent sign-ins: the one on the window stands down.
TEST_F(Leaderboard, TheSilentSignInListenerSwitchesItselfOff) {
    bothPosted();
    game.frame();
    const auto* listener = game.find("LeaderboardCanvas")->getComponent<silentLoginListeneriOS>();
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(listener->enabled());
}

TEST_F(Leaderboard, TheSecondBreedsBoardHasOnlyItsOwnScores) {
    bothPosted();
    ReturnInfo::getBreed = std::string(breeds::shibaInu);
    ASSERT_TRUE(game.tap("LeaderboardBtn"));
    game.advance(0.5);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1. " + ownName() + " 5"}));
}

TEST_F(Leaderboard, AFailedReadSaysSoAndListsNoOne) {
    bothPosted();
    game.cloud().setFault("bestScores", Fault::Fail);
    ASSERT_TRUE(game.tap("LeaderboardBtn"));
    game.advance(0.5);
    EXPECT_EQ(game.text("LeaderboardStatus"), "The leaderboard could not be loaded.");
    EXPECT_TRUE(lines().empty());
}

// The button's three ways: offline the no-internet notice, signed out the sign-in window, each
// showing no board.
TEST_F(Leaderboard, OfflineOrSignedOutTheButtonOpensTheirNoticesInstead) {
    bothPosted();
    for (const char* holder : {"noInternetFind", "SignInFind"}) {
        auto& notice = world().createUIObject(holder);
        world().createUIObject("notice", &notice.transform()).setActive(false);
    }
    const int showings = game.cloud().gameService().leaderboardScreen().showing;
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    ASSERT_TRUE(game.tap("LeaderboardBtn"));
    EXPECT_NE(game.find("noInternetFind/notice"), nullptr);
    EXPECT_EQ(game.find("SignInFind/notice"), nullptr);
    game.deviceInfo().setInternetReachability(platform::InternetReachability::ViaLocalArea);
    game.cloud().gameService().signOut();
    ASSERT_TRUE(game.tap("LeaderboardBtn"));
    EXPECT_NE(game.find("SignInFind/notice"), nullptr);
    EXPECT_EQ(game.cloud().gameService().leaderboardScreen().showing, showings);
}

// In German and English on the virtual screen: pictured, and the layout check finds nothing on
// any screen shape.
TEST_F(Leaderboard, TheWindowIsPicturedAndReadsWellInGermanAndEnglish) {
    bothPosted();
    for (auto [language, title] : {std::pair{"GERMAN", "Bestenliste"}, {"USA", "Leaderboard"}}) {
        SCOPED_TRACE(language);
        ReturnInfo::Instance()->saveDefaultLanguage(language);
        ASSERT_TRUE(game.tap("LeaderboardBtn"));
        game.advance(0.5);
        EXPECT_EQ(game.text("LeaderboardTitle"), title);
        for (const ScreenShape& shape : {kTablet, kPhone, kDesktop}) {
            engine::Screen::setSize(shape.width, shape.height);
            game.frame();
            EXPECT_EQ(windowFindings(), "") << shape.name;
        }
        std::optional<PaintedFrame> painted = windowPaintWithPanels(world(), PAW_SOURCE_ASSETS);
        if (!painted) GTEST_SKIP() << "no display: run under xvfb-run to paint";
        painted->frame.savePng(std::filesystem::path(::testing::TempDir()) /
                               (std::string("leaderboard-") + language + ".png"));
        EXPECT_EQ(painted->labelledPanels, std::vector<std::string>{});
        ASSERT_TRUE(game.tap("LeaderboardCloseBtn"));
    }
}

} // namespace
} // namespace paw::test
