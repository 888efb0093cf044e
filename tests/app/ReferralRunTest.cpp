#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/cloud/rewards/ReferralKeys.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// The run's dumps: the script's, then the one at its end.
std::vector<nlohmann::ordered_json> play(const TempFolder& temp, const std::string& cloud,
                                         const std::string& data, const Walk& walk,
                                         std::vector<std::string> extra,
                                         const char* clock = "2026-12-28T10:00:00Z") {
    const auto path = temp / (data + ".script");
    std::ofstream(path) << walk.script;
    std::vector<std::string> args{"--headless",  "--seconds",  fmt::format("{:.0f}", walk.at + 3),
                                  "--seed",      "1",          "--dump-state",
                                  "--log-level", "off",        "--clock",
                                  clock,         "--data-dir", (temp / data).string(),
                                  "--cloud",     cloud,        "--script",
                                  path.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    return dumpsIn(o.out);
}

// Each place of the walk showed what it must.
void expectPlaces(const std::vector<nlohmann::ordered_json>& dumps, const Walk& walk) {
    ASSERT_EQ(dumps.size(), walk.expected.size() + 1);
    for (size_t i = 0; i < walk.expected.size(); ++i)
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i])) << walk.expected[i];
}

int xpOf(const std::filesystem::path& data) {
    return savedInt(data, std::string(keys::currentxp) + "bordercolli") +
           savedInt(data, std::string(keys::currentxp) + "shibainu");
}

// From the home's sign-in, the new account's reload, then the rooms' arrows to the outdoors, and
// the invite window from the friend list.
Walk toTheInviteWindow(bool signIn) {
    Walk walk{17.5, "", {}};
    if (signIn) {
        walk.tap("notSignedIn", "SignInWindow_NOFF");
        walk.tap("SignInFindSingInBtn");
        walk.at += 4;
    } else {
        // The rooms' arrows wait for the home's start-up.
        walk.at += 5.8;
    }
    walk.toOutdoors();
    walk.at += 4;
    walk.tap("ActionButton");
    walk.at += 2;
    walk.tap("ActionButton", "AddFriendBtn");
    walk.tap("AddFriendBtn", "PreviewBtn");
    walk.tap("PreviewBtn", "InviteRewardsBtn");
    walk.tap("InviteRewardsBtn", "inviteWindow_NOFF");
    return walk;
}

std::string linkIn(const nlohmann::ordered_json& dump) {
    if (dump["sharedTexts"].empty()) return "";
    const std::string text = dump["sharedTexts"].back()["text"];
    return text.substr(text.rfind(' ') + 1);
}

// A sends its referral link; C, new, comes by it, signs in, gives a snack and is welcomed with 225
// coins; A back in the game finds the referral and is paid 75 coins and 200 XP.
void aNewPlayerPaysTheInviterOnce(const TempFolder& temp, const std::string& cloud) {
    returningPlayer(temp / "a");
    Walk send = toTheInviteWindow(true);
    send.tap("btnSendInvites");
    send.at += 2;
    const auto a = play(temp, cloud, "a", send, {"--player", "Ann"});
    expectPlaces(a, send);
    ASSERT_FALSE(a.empty());
    const std::string link = linkIn(a.back());
    ASSERT_FALSE(link.empty()) << a.back()["sharedTexts"].dump();
    const int aCoins = savedInt(temp / "a", keys::coins), aXp = xpOf(temp / "a");

    returningPlayer(temp / "c");
    snackGiven(temp / "c");
    const Walk welcome = invitedPlayerClaimsTheGift();
    const auto c = play(temp, cloud, "c", welcome, {"--player", "Cara", "--link", link});
    expectPlaces(c, welcome);
    EXPECT_EQ(savedInt(temp / "c", keys::coins), 225);
    EXPECT_EQ(shownText(c.back()["objects"], "coinsSet"), "225");
    EXPECT_EQ(savedInt(temp / "c", referralKeys::claimedRewardInvites), 1);

    {
        // The pet's accident that the first run left waiting would lock the rooms' arrows.
        auto db = platform::SaveDatabase::open(temp / "a");
        platform::SaveFile(*db).saveInt("poopGame", 0);
    }
    Walk check = toTheInviteWindow(false);
    check.tap("btnCheckRewards");
    check.at += 2;
    const auto back = play(temp, cloud, "a", check, {"--player", "Ann"}, "2026-12-28T10:05:00Z");
    expectPlaces(back, check);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(savedInt(temp / "a", keys::coins), aCoins + 75);
    EXPECT_EQ(xpOf(temp / "a"), aXp + 200);
    EXPECT_EQ(savedInt(temp / "a", referralKeys::invitesInt), 1);
    EXPECT_EQ(shownText(back.back()["objects"], "textStatusNumber"), "1");
    EXPECT_EQ(back.back()["cloudHub"]["inviteCheck"], 0);
}

TEST(ReferralRun, ANewPlayerBroughtInPaysTheInviterOnce) {
    TempFolder temp;
    aNewPlayerPaysTheInviterOnce(temp, (temp / "cloud").string());
}

TEST(ReferralRunServer, ANewPlayerBroughtInPaysTheInviterOnceThroughAServerOnLoopback) {
    TempFolder temp;
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server"};
    ASSERT_GT(server.port(), 0);
    aNewPlayerPaysTheInviterOnce(temp, server.url());
}

} // namespace
} // namespace paw::test
