/*
 * Plays headless games against a cloud that is a folder on disk and reads the outcome from their
 * state dumps. Each test keeps the store under "cloud" in its own temporary folder, with a data
 * folder for each player beside it. The games run one after another, so what one leaves for the
 * next, or for the admin command and the CloudCore that a test opens itself, passes through those
 * files.
 */
#include "tests/app/RunApp.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/AdminCommands.hpp"
#include "cloud/CloudCore.hpp"
#include "cloud/SqliteStore.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace paw::test {
namespace {

// A function that returns a value cannot use ASSERT, so a failed run is noted and the parse still
// goes ahead; if stdout holds no JSON, the exception fails the test too.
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
    // With a default given, an account without a name fails the comparison instead of throwing.
    EXPECT_EQ(nlohmann::json::parse(account).value("name", ""), "Bob");
}

TEST(CloudRun, ADamagedStoreIsUnavailableAndTheSplashStillComes) {
    TempFolder temp;
    std::filesystem::create_directories(temp / "cloud");
    // An SQLite file begins with a fixed header, so 4096 question marks cannot be opened as a
    // database.
    std::ofstream(temp / "cloud" / cloud::SqliteStore::kFileName) << std::string(4096, '?');
    const nlohmann::json state = runHeadless(temp, "ann", "Ann");
    EXPECT_EQ(state["cloud"], "unavailable");
    EXPECT_EQ(state["scene"], "SplashyFirstAsyncA");
    // The test knows only how the new name begins, so it searches the folder for that prefix.
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(temp / "cloud"))
        movedAside |= entry.path().filename().string().starts_with("cloud.db.damaged-");
    EXPECT_TRUE(movedAside);
}

TEST(CloudRun, LinksArriveByTheCommandLineTheScriptAndTheAdmin) {
    TempFolder temp;
    runHeadless(temp, "ann", "Ann");
    std::string invite;
    std::string shortLink;
    {
        // The block closes the store before the admin command and the game open the same folder.
        auto store = cloud::SqliteStore::open(temp / "cloud");
        cloud::CloudCore core(*store, [] { return std::int64_t{0}; });
        // Made under its inviter's session, kept as the client's link layer sends it: its value
        // percent-encoded.
        const cloud::Session inviter = *core.signInAnonymously().value;
        const std::string link = "https://pawville.link/pawville/?invitedby=" + inviter.uid + "friendInvite";
        // The plain text is what the game must report, while the short link is made from the
        // encoded one: %C3%AB is the two bytes of ë and %20%26%20 is " & ". Encoding the ampersand
        // keeps it inside the value instead of starting another parameter.
        invite = link + "Zo\xc3\xab & Max";
        shortLink = *core.shortLink(inviter.token, "https://pawville.link", link + "Zo%C3%AB%20%26%20Max").value;
    }
    std::ostringstream out, err;
    // The link is delivered while no game is running, so the next start has to pick it up from the
    // folders.
    ASSERT_EQ(cloud::runAdmin(temp / "cloud", {"deliver-link", (temp / "ann").string(), shortLink}, out, err),
              0)
        << err.str();
    std::ofstream(temp / "script.txt") << "at 2 link https://pawville.link/pawville/?invitedby=U9\n";
    const Outcome o =
        run({"--headless", "--seconds", "5", "--seed", "1", "--dump-state", "--data-dir",
             (temp / "ann").string(), "--cloud", (temp / "cloud").string(), "--player", "Ann", "--link",
             "https://other.link/?invitedby=U8", "--script", (temp / "script.txt").string()});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto links = nlohmann::json::parse(o.out)["linksReceived"];
    // Arrays compare in order: first the link from the command line, then the admin's, with the
    // short link turned back into the long one, and last the script's, sent at second 2.
    EXPECT_EQ(links, nlohmann::json({"https://other.link/?invitedby=U8", invite,
                                     "https://pawville.link/pawville/?invitedby=U9"}))
        << links.dump();
}

} // namespace
} // namespace paw::test
