#include "tests/app/RunApp.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/SqliteStore.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace paw::test {
namespace {

nlohmann::json runHeadless(const TempFolder& temp, const std::string& data, const std::string& player) {
    const Outcome o = run({"--headless", "--seconds", "12", "--seed", "1", "--dump-state", "--data-dir",
                           (temp / data).string(), "--cloud", (temp / "cloud").string(), "--player", player});
    EXPECT_EQ(o.code, 0) << o.err;
    return nlohmann::json::parse(o.out);
}

TEST(CloudRun, TwoGamesWithTheirOwnDataFoldersShareOneStore) {
    TempFolder temp;
    EXPECT_EQ(runHeadless(temp, "ann", "Ann")["cloud"], "available");
    EXPECT_EQ(runHeadless(temp, "bob", "Bob")["cloud"], "available");
    EXPECT_TRUE(std::filesystem::exists(temp / "cloud" / cloud::SqliteStore::kFileName));
    // Each game keeps its own game-service account, named as asked.
    std::ifstream account(temp / "bob" / "game-service-account");
    EXPECT_EQ(nlohmann::json::parse(account).value("name", ""), "Bob");
}

TEST(CloudRun, ADamagedStoreIsUnavailableAndTheSplashStillComes) {
    TempFolder temp;
    std::filesystem::create_directories(temp / "cloud");
    std::ofstream(temp / "cloud" / cloud::SqliteStore::kFileName) << std::string(4096, '?');
    const nlohmann::json state = runHeadless(temp, "ann", "Ann");
    EXPECT_EQ(state["cloud"], "unavailable");
    EXPECT_EQ(state["scene"], "SplashyFirstAsyncA");
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(temp / "cloud"))
        movedAside |= entry.path().filename().string().starts_with("cloud.db.damaged-");
    EXPECT_TRUE(movedAside);
}

} // namespace
} // namespace paw::test
