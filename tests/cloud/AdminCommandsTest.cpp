/*
 * Drives the store's admin tool through runAdmin with the arguments a command line would give, and
 * checks exit codes and output. The first test makes a chain of edits that build on one another,
 * then opens the same folder through SqliteStore, CloudCore and StorageObjects to see what the
 * commands left there. The second sends commands that must be refused and then reads the main
 * database from its root to see that it is still empty.
 */
#include "tests/support/TempFolder.hpp"

#include "cloud/AdminCommands.hpp"
#include "cloud/CloudCore.hpp"
#include "cloud/SqliteStore.hpp"
#include "cloud/StorageObjects.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace paw::test {
namespace {

class AdminCommands : public ::testing::Test {
protected:
    TempFolder folder{"cloud-admin"};
    std::ostringstream out, err;

    // Both streams are emptied before each command, so an expectation sees the output of the
    // latest command only.
    int admin(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return cloud::runAdmin(folder / "store", args, out, err);
    }
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
};

TEST_F(AdminCommands, SeedsInspectsAndEditsTheStore) {
    writeFile("world.json", R"({"sponsorshipA":{"version":"3","url":"https://example.org"},"puzzle":"17"})");
    ASSERT_EQ(admin({"seed-world", (folder / "world.json").string()}), 0) << err.str();
    ASSERT_EQ(admin({"get", "world", "sponsorshipA"}), 0);
    EXPECT_EQ(out.str(), "{\"version\":\"3\",\"url\":\"https://example.org\"}\n");

    // The value is JSON, so a string brings its own quotes. Writing the deep path also creates the
    // levels above it.
    ASSERT_EQ(admin({"set", "main", "U1/friends/U2", "\"Bob\""}), 0) << err.str();
    ASSERT_EQ(admin({"get", "main", "U1"}), 0);
    EXPECT_EQ(out.str(), "{\"friends\":{\"U2\":\"Bob\"}}\n");
    // With its only child gone U1 holds nothing, and reads as null rather than as an empty object.
    ASSERT_EQ(admin({"remove", "main", "U1/friends"}), 0);
    ASSERT_EQ(admin({"get", "main", "U1"}), 0);
    EXPECT_EQ(out.str(), "null\n");

    ASSERT_EQ(admin({"set-remote", "Ads", "2"}), 0);
    ASSERT_EQ(admin({"set-time", "1700000000000"}), 0);
    ASSERT_EQ(admin({"advance-time", "86400000"}), 0);
    writeFile("logo.png", "PNG");
    ASSERT_EQ(admin({"put-object", "Sponsorship/sponsorshipA.png", (folder / "logo.png").string()}), 0);

    auto store = cloud::SqliteStore::open(folder / "store");
    // The tool keeps the server clock as an offset from the computer's.
    cloud::CloudCore core(*store, [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    });
    EXPECT_EQ(core.remoteValues().value->dump(), R"({"Ads":2})");
    // 1,700,000,000,000 plus a day of 86,400,000 ms. The clock runs on between the commands and
    // this check, hence the minute of tolerance.
    EXPECT_NEAR(static_cast<double>(core.serverTime()), 1'700'086'400'000.0, 60'000.0);
    EXPECT_TRUE(cloud::StorageObjects(folder / "store").locate("Sponsorship/sponsorshipA.png"));

    // Signing in creates the account that the listing must show, by its id and without its secret.
    ASSERT_TRUE(core.authCode({"player-7", "Ann", "secret-of-ann"}).ok());
    ASSERT_EQ(admin({"accounts"}), 0);
    EXPECT_TRUE(out.str().starts_with("player-7 ")) << out.str();
    EXPECT_EQ(out.str().find("secret"), std::string::npos);
}

TEST_F(AdminCommands, BadCommandsSayWhatIsWrongAndChangeNothing) {
    struct Case {
        std::vector<std::string> args;
        // 1 is for a command that is absent, unknown or short of arguments, 2 for a complete one
        // whose values are refused.
        int code;
    };
    for (const Case& c :
         std::vector<Case>{{{}, 1},
                           {{"launch"}, 1},
                           {{"get", "main"}, 1},
                           {{"get", "other", "x"}, 2},
                           {{"set", "main", "a/../b", "1"}, 2},
                           {{"set", "main", "U1", "{\"coins\":"}, 2},
                           {{"set-remote", "Ads", "{\"a\":1}"}, 2},
                           {{"advance-time", "soon"}, 2},
                           {{"put-object", "../outside", "/etc/hostname"}, 2},
                           {{"deliver-link", (folder / "nogame").string(), "https://x/?a=1"}, 2}}) {
        EXPECT_EQ(admin(c.args), c.code) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_FALSE(err.str().empty());
    }
    // The empty path is the root of the database, so null shows that none of the refused writes
    // reached it.
    ASSERT_EQ(admin({"get", "main", ""}), 0);
    EXPECT_EQ(out.str(), "null\n");
}

} // namespace
} // namespace paw::test
