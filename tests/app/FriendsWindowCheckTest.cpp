#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// In the window: a signed-in player outdoors sees the friends meter, opens the add-friend preview
// and, with no friends yet, the friend list's invite panel. Each place passes the layout check and
// no frame drew a labelled panel.
TEST(FriendsWindowCheck, TheMeterThePreviewAndTheFriendListPassTheLayoutCheck) {
    if (!std::getenv("DISPLAY") || kSanitizerBuild)
        GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "friends.script";
    returningPlayer(data);
    Walk walk{17.5, "", {}};
    walk.tap("notSignedIn", "SignInWindow_NOFF");
    walk.tap("SignInFindSingInBtn");
    walk.at += 1.5;
    for (int room = 1; room < 6; ++room) {
        walk.tap("right");
        walk.at += 1.1;
    }
    walk.look("FriendsMeter");
    // The first press of the action button plays with the pet; the second opens the room's menu.
    walk.tap("ActionButton");
    walk.at += 2;
    walk.tap("ActionButton", "AddFriendBtn");
    walk.tap("AddFriendBtn", "PreviewBtn");
    walk.tap("PreviewBtn", "SendFirstInvite_NOFF");
    std::ofstream(script) << walk.script;
    const Outcome o =
        run({"--data-dir", data.string(), "--cloud", (temp.path() / "cloud").string(), "--player", "Ann",
             "--script", script.string(), "--seconds", fmt::format("{:.0f}", walk.at + 2), "--seed", "1",
             "--dump-state", "--log-level", "off", "--screenshot", (temp.path() / "friends.png").string()});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    ASSERT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per place, and the last";
    for (size_t i = 0; i < walk.expected.size(); ++i) {
        SCOPED_TRACE(walk.expected[i]);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]));
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    EXPECT_EQ(shownText(dumps[1]["objects"], "friendReward1"), "100x");
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array())
        << dumps.back()["labelledPanels"].dump();
}

} // namespace
} // namespace paw::test
