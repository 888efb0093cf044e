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

// A morning the pet has no routine to miss.
constexpr const char* kMorning = "2026-12-28T10:00:00Z";

// Plays the walk in the window for the player in `data`, against the store in `temp`'s "cloud", with
// `extra` options; each place shows what it must and passes the layout check, and no frame drew a
// labelled panel. The dumps, one per place.
std::vector<nlohmann::ordered_json> playInWindow(const TempFolder& temp, const std::filesystem::path& data,
                                                 const Walk& walk, std::vector<std::string> extra) {
    const std::filesystem::path script = data.string() + ".window-script";
    if (!std::filesystem::exists(data)) playerWithoutRoutines(data);
    std::ofstream(script) << walk.script;
    std::vector<std::string> args{"--data-dir",   data.string(),
                                  "--cloud",      (temp.path() / "cloud").string(),
                                  "--script",     script.string(),
                                  "--seconds",    fmt::format("{:.0f}", walk.at + 2),
                                  "--seed",       "1",
                                  "--clock",      kMorning,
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

std::vector<nlohmann::ordered_json> playInWindow(const Walk& walk, std::vector<std::string> extra) {
    TempFolder temp;
    return playInWindow(temp, temp.path() / "data", walk, std::move(extra));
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
    walk.openFriendList("AddFriendBtn", "SendFirstInvite_NOFF");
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

// Ann's invite, sent headless, opened by Bob, who signs in and accepts it outdoors: the request
// names her; then the friend list of a gift shows her row beside the meter's first step.
TEST(FriendsWindowCheck, TheRequestNamesTheInviterAndTheListThenShowsTheNewFriend) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    playerWithoutRoutines(temp.path() / "ann");
    const auto ann = playHeadless(temp.path() / "ann", (temp.path() / "cloud").string(), sendInvite().script,
                                  {"--player", "Ann"}, kMorning);
    ASSERT_FALSE(ann.empty());
    const std::string link = sharedLink(ann.back());
    ASSERT_FALSE(link.empty());

    Walk walk = acceptInvite(3);
    walk.tap("okBtn");
    walk.openFriendList("SendGiftBtn", "SelectAfriend_NOFF");
    const auto dumps = playInWindow(temp, temp.path() / "bob", walk, {"--player", "Bob", "--link", link});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[1]["objects"], "newFriendNameTxt"), "Ann");
    const auto& list = dumps[dumps.size() - 2]["objects"];
    const auto* row = shownObject(list, "FriendFab(Clone)");
    ASSERT_TRUE(row);
    EXPECT_EQ(shownText((*row)["children"], "Label"), "Ann") << row->dump();
    EXPECT_EQ(shownText(list, "friendsCount"), "1");
    EXPECT_TRUE(shownInDump(list, "FriendsMeter"));
}

} // namespace
} // namespace paw::test
