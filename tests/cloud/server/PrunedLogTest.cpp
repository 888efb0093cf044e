// A game whose server was away while the change log it had not read was pruned.
#include "cloud/PostgresStore.hpp"
#include "platform/cloud/RemoteCloud.hpp"
#include "tests/cloud/CloudClients.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <pqxx/pqxx>

namespace paw::test {
namespace {

using cloud::Database;
using cloud::Tree;

// The client first hears the starting state, then loses its server. Data changes and the log
// entries telling of it are removed, so after the reconnect the client can learn the changes only
// by reading the data again and comparing it with what it already had.
TEST(PrunedLogServer, AClientBehindItReadsAgainAndHearsOnlyTheDifferences) {
    TempFolder folder{"cloud-pruned"};
    const std::string database = PgCluster::shared().createDatabase();
    // Held by pointer so that it can be replaced in mid-test while the client lives on with the
    // same address.
    auto server = std::make_unique<ServerProcess>(database, folder / "a");
    ASSERT_GT(server->port(), 0);
    const int port = server->port();
    const std::string url = server->url();
    // Goes straight to the database and ignores the folder it is given, so a store can be opened
    // while no server is running.
    auto openStore = [&](const std::filesystem::path&) -> std::unique_ptr<cloud::Store> {
        return cloud::PostgresStore::open(database);
    };
    CloudClients clients(folder / "store", {"server",
                                            [url](platform::CoreCloud::Settings s) {
                                                return std::make_unique<platform::RemoteCloud>(std::move(s),
                                                                                               url);
                                            },
                                            openStore,
                                            {}});
    auto& game = clients.open(folder / "game");
    const std::string uid = clients.signIn(game);
    ASSERT_FALSE(uid.empty());
    clients.seed(Database::Main, uid + "/SaveData", {{"coins", 1}, {"level", 2}});
    clients.seed(Database::Main, uid + "/gifts", {{"1", "bone"}, {"2", "ball"}});

    std::vector<Tree> values;
    std::vector<std::string> gifts;
    game.listenValue(Database::Main, uid + "/SaveData",
                     [&](const cloud::Snapshot& s) { values.push_back(s.tree()); });
    game.listenFirstChildren(
        Database::Main, uid + "/gifts", 10, [&](const cloud::Snapshot& s) { gifts.push_back("+" + s.key()); },
        [&](const cloud::Snapshot& s) { gifts.push_back("-" + s.key()); });
    // The starting state must be in before the server goes: one value and two gifts are the base
    // for the counts below.
    ASSERT_TRUE(clients.waitFor([&] { return values.size() == 1 && gifts.size() == 2; }));

    // While its server is away, other writes land and the log of them is pruned as a week old.
    server->kill();
    // One case each: a changed value, an added gift, a gift rewritten with the value it had, a
    // gift removed by writing null, and a path nobody listens to.
    clients.seed(Database::Main, uid + "/SaveData/level", 3);
    clients.seed(Database::Main, uid + "/gifts/3", "treat");
    clients.seed(Database::Main, uid + "/gifts/1", "bone");
    clients.seed(Database::Main, uid + "/gifts/2", nullptr);
    clients.seed(Database::Main, uid + "/elsewhere", 5);
    {
        pqxx::connection c(database);
        pqxx::work tx(c);
        // Pruning goes by age, so every entry is moved back 8 days, past the week. Without the
        // commit the change would be rolled back and the store's own connection would not see it.
        tx.exec("UPDATE changes SET at = now() - interval '8 days'");
        tx.commit();
    }
    auto store = cloud::PostgresStore::open(database);
    store->pruneChanges();
    ASSERT_EQ(store->firstChange(), 0);

    // Same database and same port, since the client keeps trying the address it was given.
    server = std::make_unique<ServerProcess>(database, folder / "b", std::set<int>{40, 101}, port);
    ASSERT_EQ(server->port(), port);
    // One more value for the new level, and two more gift events: -2 and +3.
    ASSERT_TRUE(clients.waitFor([&] { return values.size() == 2 && gifts.size() == 4; }));
    // Lets late events arrive, so that the exact counts below would catch a repeated one.
    clients.settle();
    EXPECT_EQ(values.back(), (Tree{{"coins", 1}, {"level", 3}}));
    EXPECT_EQ(values.size(), 2u);
    // There is no second +1: the rewritten gift is equal to the one already heard.
    EXPECT_EQ(gifts, (std::vector<std::string>{"+1", "+2", "-2", "+3"}));

    // And after the new start it follows the log again.
    clients.seed(Database::Main, uid + "/gifts/4", "toy");
    ASSERT_TRUE(clients.waitFor([&] { return gifts.size() == 5; }));
    EXPECT_EQ(gifts.back(), "+4");
}

} // namespace
} // namespace paw::test
