#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr const char* kAccountFile = "game-service-account";

// A player past the tutorial with `coins`, in a folder of its own.
void preparedPlayer(const std::filesystem::path& data, int coins) {
    returningPlayer(data);
    auto db = platform::SaveDatabase::open(data);
    platform::SaveFile(*db).saveInt(keys::coins, coins);
}

// The run's dumps, the cloud a store folder or a server's address: the script's, then the one at its end.
std::vector<nlohmann::ordered_json> play(const TempFolder& temp, const std::string& cloud,
                                         const std::string& data, const std::string& script,
                                         std::vector<std::string> extra = {}) {
    return playHeadless(temp / data, cloud, script, extra);
}

// Signs in from the settings, then the game is put away and brought back twice.
const std::string kSignInThenTwoPauses = "at 20 tap SettingsBtnT\nat 21 tap SignInBtn\nat 22 dump\n"
                                         "at 24 pause\nat 25 resume\nat 30 dump\nat 32 pause\nat 33 resume\n";
const std::string kSignIn = "at 20 tap SettingsBtnT\nat 21 tap SignInBtn\nat 22 dump\n";

// A, past the tutorial, signs in as Ann from the settings and puts the game away twice: the new
// account's empty copy is restored, then A's progress goes up. B, a fresh folder with a copy of A's
// account file, signs in from the settings and shows A's coins once the scene has reloaded.
void progressFollowsTheAccount(const TempFolder& temp, const std::string& cloud) {
    preparedPlayer(temp / "a", 4321);
    const auto a = play(temp, cloud, "a", kSignInThenTwoPauses, {"--player", "Ann"});
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(shownText(a[0]["objects"], "signedInAsText"), "Ann");
    EXPECT_EQ(a[0]["cloudHub"]["signInSucces"], 1) << "a new account";
    EXPECT_EQ(savedInt(temp / "a", "restored"), 1) << "its empty copy was restored";
    EXPECT_EQ(savedInt(temp / "a", keys::coins), 4321);

    preparedPlayer(temp / "b", 0);
    std::filesystem::copy_file(temp / "a" / kAccountFile, temp / "b" / kAccountFile);
    const auto b = play(temp, cloud, "b", kSignIn);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(shownText(b[0]["objects"], "coinsTxt"), "0") << "before the reload";
    EXPECT_EQ(b.back()["scene"], "MainActivity");
    EXPECT_EQ(shownText(b.back()["objects"], "coinsTxt"), "4321") << "A's coins after the reload";
    EXPECT_EQ(savedText(temp / "b", "playerName"), "Ann");
    EXPECT_EQ(savedText(temp / "b", "userId"), savedText(temp / "a", "userId"));
}

TEST(SignInRun, TheProgressFollowsTheAccountToAnotherDataFolder) {
    TempFolder temp;
    progressFollowsTheAccount(temp, (temp / "cloud").string());
}

TEST(SignInRunServer, TheProgressFollowsTheAccountThroughAServerOnLoopback) {
    TempFolder temp;
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server"};
    ASSERT_GT(server.port(), 0);
    progressFollowsTheAccount(temp, server.url());
}

} // namespace
} // namespace paw::test
