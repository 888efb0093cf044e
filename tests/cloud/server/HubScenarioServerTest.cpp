// A headless game that starts offline and comes online at 8 s, on the shared folder and against a
// server: the hub's status reads the same.
#include "tests/app/RunApp.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/AdminCommands.hpp"
#include "cloud/server/AdminClient.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace paw::test {
namespace {

constexpr std::int64_t kCloudClock = 1'800'000'000'000;
// Probed offline at 1.5, 6.5 and 11.5 s, online from 8 s; the cloud clock runs on from where it
// was set while the game plays.
constexpr std::int64_t kRunMs = 30'000;

nlohmann::json cloudHubAfterComingOnline(const TempFolder& temp, const std::string& cloud) {
    std::ofstream(temp / "script.txt") << "at 8 online\n";
    const Outcome o = run({"--headless", "--offline", "--seconds", "14", "--seed", "1", "--dump-state",
                           "--data-dir", (temp / "ann").string(), "--cloud", cloud, "--player", "Ann", "--script",
                           (temp / "script.txt").string()});
    EXPECT_EQ(o.code, 0) << o.err;
    const auto dumps = dumpsIn(o.out);
    return dumps.empty() ? nlohmann::json() : nlohmann::json(dumps.back()["cloudHub"]);
}

void expectOnlineOnce(const nlohmann::json& hub) {
    ASSERT_TRUE(hub.is_object()) << hub.dump();
    EXPECT_EQ(hub["cloudAppNull"], false);
    EXPECT_EQ(hub["unixTimeGot"], true);
    EXPECT_GE(hub["unixTime"].get<std::int64_t>(), kCloudClock);
    EXPECT_LT(hub["unixTime"].get<std::int64_t>(), kCloudClock + kRunMs);
    EXPECT_EQ(hub["connectionWorkRuns"], 1);
}

TEST(HubScenarioServer, OnTheSharedFolderTheConnectionWorkRunsOnceAndTheTimeIsTheClouds) {
    TempFolder temp;
    std::ostringstream out, err;
    ASSERT_EQ(cloud::runAdmin(temp / "cloud", {"set-time", std::to_string(kCloudClock)}, out, err), 0) << err.str();
    expectOnlineOnce(cloudHubAfterComingOnline(temp, (temp / "cloud").string()));
}

TEST(HubScenarioServer, AgainstAServerTheSameScriptGivesTheSameHub) {
    TempFolder temp;
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server"};
    ASSERT_GT(server.port(), 0);
    std::ostringstream out, err;
    ASSERT_EQ(cloud::runAdminOnServer(server.url(), temp / "server" / "admin-key",
                                      {"set-time", std::to_string(kCloudClock)}, out, err),
              0)
        << err.str();
    expectOnlineOnce(cloudHubAfterComingOnline(temp, server.url()));
}

} // namespace
} // namespace paw::test
