#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/cloud/links/InviteLink.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// Plays the walk in the window with `extra` options; each place shows what it must and passes the
// layout check, and no frame drew a labelled panel. The dumps, one per place.
std::vector<nlohmann::ordered_json> playInWindow(const Walk& walk, std::vector<std::string> extra) {
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "walk.script";
    returningPlayer(data);
    std::ofstream(script) << walk.script;
    std::vector<std::string> args{"--data-dir",   data.string(),
                                  "--cloud",      (temp.path() / "cloud").string(),
                                  "--script",     script.string(),
                                  "--seconds",    fmt::format("{:.0f}", walk.at + 2),
                                  "--seed",       "1",
                                  "--dump-state", "--log-level",
                                  "off"};
    args.insert(args.end(), extra.begin(), extra.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    EXPECT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per place, and the last";
    if (dumps.size() != walk.expected.size() + 1) return {};
    for (size_t i = 0; i < walk.expected.size(); ++i) {
        SCOPED_TRACE(walk.expected[i]);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]));
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array())
        << dumps.back()["labelledPanels"].dump();
    return dumps;
}

bool windowRunsHere() {
    return std::getenv("DISPLAY") && !kSanitizerBuild;
}

// A signed-in player outdoors sees the friends meter, opens the add-friend preview and, with no
// friends yet, the friend list's invite panel.
TEST(FriendsWindowCheck, TheMeterThePreviewAndTheFriendListPassTheLayoutCheck) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk = signedInOutdoors();
    walk.look("FriendsMeter");
    // The first press of the action button plays with the pet; the second opens the room's menu.
    walk.tap("ActionButton");
    walk.at += 2;
    walk.tap("ActionButton", "AddFriendBtn");
    walk.tap("AddFriendBtn", "PreviewBtn");
    walk.tap("PreviewBtn", "SendFirstInvite_NOFF");
    const auto dumps = playInWindow(walk, {"--player", "Ann"});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[1]["objects"], "friendReward1"), "100x");
}

// A player who opened a friend's invitation signs in and goes outdoors: the request names the inviter.
TEST(FriendsWindowCheck, AnInvitationOpenedBeforeSignInIsOfferedOutdoorsWithTheInvitersName) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk = signedInOutdoors();
    // Once Zaru's greeting outdoors has flown in.
    walk.at += 4;
    walk.look("newFriendRequestWindow_NOFF");
    const auto dumps =
        playInWindow(walk, {"--player", "Bob", "--link", InviteLink::friendInvite("maxId", "Max")});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[1]["objects"], "newFriendNameTxt"), "Max");
}

} // namespace
} // namespace paw::test
