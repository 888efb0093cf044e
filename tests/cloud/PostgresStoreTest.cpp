// The database store's own promises: its schema at start, and a change feed in commit order.
#include "cloud/PostgresStore.hpp"
#include "tests/support/PgCluster.hpp"

#include <gtest/gtest.h>
#include <pqxx/pqxx>

#include <future>
#include <thread>

namespace paw::test {
namespace {

using cloud::Database;
using cloud::NodePath;
using cloud::PostgresStore;

std::string tables(const std::string& connection) {
    pqxx::connection c(connection);
    pqxx::nontransaction tx(c);
    std::string out;
    for (const auto& row : tx.exec("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                   "'public' ORDER BY table_name"))
        out += row[0].as<std::string>() + " ";
    return out;
}

TEST(PostgresStore, AnEmptyDatabaseGetsTheSchemaOnceAndANewerOneIsRefused) {
    const std::string db = PgCluster::shared().createDatabase();
    auto first = PostgresStore::open(db);
    ASSERT_TRUE(first);
    first->write(Database::Main, *NodePath::parse("u/coins"), 5);
    const std::string made = tables(db);
    EXPECT_EQ(made, "change_counter changes nodes objects records schema_version ");

    auto second = PostgresStore::open(db);
    ASSERT_TRUE(second);
    EXPECT_EQ(tables(db), made);
    EXPECT_EQ(second->read(Database::Main, *NodePath::parse("u/coins")), 5);
    EXPECT_EQ(second->lastChange(), 1);

    {
        pqxx::connection c(db);
        pqxx::work tx(c);
        tx.exec_params("UPDATE schema_version SET version = $1", PostgresStore::kSchemaVersion + 1);
        tx.commit();
    }
    EXPECT_FALSE(PostgresStore::open(db));
}

// A writer holds its transaction open after taking its number: the later writers wait for it, so no
// reader ever sees a number above one that has not committed yet, and nothing is skipped.
TEST(PostgresStore, NoReaderSeesALaterNumberBeforeAnOpenOne) {
    const std::string db = PgCluster::shared().createDatabase();
    auto held = PostgresStore::open(db);
    auto other = PostgresStore::open(db);
    auto reader = PostgresStore::open(db);
    ASSERT_TRUE(held && other && reader);
    reader->write(Database::Main, *NodePath::parse("u/first"), 1);

    std::promise<void> inside;
    std::promise<void> release;
    held->setBeforeCommit([&] {
        inside.set_value();
        release.get_future().wait();
    });
    std::thread holder([&] { held->write(Database::Main, *NodePath::parse("u/held"), 2); });
    inside.get_future().wait();
    std::thread later([&] {
        for (int i = 0; i < 3; ++i)
            other->write(Database::Main, *NodePath::parse("u/later" + std::to_string(i)), i);
    });
    // However often it looks while the first is open, the reader sees only what was before it.
    for (int look = 0; look < 20; ++look)
        EXPECT_TRUE(reader->changesAfter(1, 100).empty());
    release.set_value();
    holder.join();
    later.join();

    const auto changes = reader->changesAfter(1, 100);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].path.text(), "u/held");
    for (std::size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(changes[i].seq, static_cast<std::int64_t>(i) + 2);
}

TEST(PostgresStore, ObjectsAreServedByByteRangesAcrossChunks) {
    auto store = PostgresStore::open(PgCluster::shared().createDatabase());
    ASSERT_TRUE(store);
    std::string bytes(static_cast<std::size_t>(PostgresStore::kChunkBytes * 2 + 10), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    store->putObject("Sponsorship/a.png", bytes);
    EXPECT_EQ(store->objectSize("Sponsorship/a.png"), static_cast<std::int64_t>(bytes.size()));
    EXPECT_FALSE(store->objectSize("Sponsorship/b.png"));
    const std::int64_t across = PostgresStore::kChunkBytes - 5;
    EXPECT_EQ(store->objectBytes("Sponsorship/a.png", across, 20),
              bytes.substr(static_cast<std::size_t>(across), 20));
    EXPECT_EQ(store->objectBytes("Sponsorship/a.png", static_cast<std::int64_t>(bytes.size()) - 4, 100),
              bytes.substr(bytes.size() - 4));
    store->putObject("empty", "");
    EXPECT_EQ(store->objectSize("empty"), 0);
}

} // namespace
} // namespace paw::test
