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

// Lists the tables over a connection of its own, so it sees only what the store has committed.
// Each name is followed by a space, which is why the expected text ends with one, and sorting by
// name keeps the text the same from run to run.
std::string tables(const std::string& connection) {
    pqxx::connection c(connection);
    // A single query needs no transaction block, so there is nothing to commit here.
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
    // This write takes number 1 in the fresh database. The second open has to find both the value
    // and the number again, which a schema made anew would have lost.
    first->write(Database::Main, *NodePath::parse("u/coins"), 5);
    const std::string made = tables(db);
    EXPECT_EQ(made, "change_counter changes nodes objects pending_changes records schema_version ");

    // The first store is still open here, so the second open meets a database in use. An equal
    // list of tables would not show that the rows survived, so the value and the last number are
    // checked as well.
    auto second = PostgresStore::open(db);
    ASSERT_TRUE(second);
    EXPECT_EQ(tables(db), made);
    EXPECT_EQ(second->read(Database::Main, *NodePath::parse("u/coins")), 5);
    EXPECT_EQ(second->lastChange(), 1);

    {
        pqxx::connection c(db);
        pqxx::work tx(c);
        // One above the version this program knows stands for a database already used by a newer
        // server. The commit below matters: a pqxx::work that goes out of scope without it rolls
        // back, and the open would then find its own version.
        tx.exec_params("UPDATE schema_version SET version = $1", PostgresStore::kSchemaVersion + 1);
        tx.commit();
    }
    EXPECT_FALSE(PostgresStore::open(db));
}

TEST(PostgresStore, ADatabaseOfTheFirstSchemaGetsItsSortingKeys) {
    const std::string db = PgCluster::shared().createDatabase();
    {
        // The store lives only in this block, so it is gone before the tables are altered beneath
        // it.
        auto store = PostgresStore::open(db);
        ASSERT_TRUE(store);
        // Integer keys sort before other keys and by value, so the order here is 9, 10, b, and the
        // first two are 9 and 10.
        store->write(Database::Main, *NodePath::parse("u/gifts"), cloud::Tree{{"b", 1}, {"10", 2}, {"9", 3}});
    }
    {
        // As a server of the first schema left it: no sorting keys.
        pqxx::connection c(db);
        // The three statements commit together, so the database is never left with the old tables
        // and the new version or the other way round.
        pqxx::work tx(c);
        tx.exec("DROP INDEX nodes_sorted");
        tx.exec("ALTER TABLE nodes DROP COLUMN sort_key");
        // The stated version has to match the altered tables. Left at the current one, it would
        // claim a column that has just been dropped.
        tx.exec("UPDATE schema_version SET version = 1");
        tx.commit();
    }
    // Opening is the only step between the old schema and the checks, so it has to bring back the
    // column and also fill it for the rows written before. A test on new rows alone would miss the
    // second part.
    auto store = PostgresStore::open(db);
    ASSERT_TRUE(store);
    EXPECT_EQ(cloud::orderedKeys(store->readFirst(Database::Main, *NodePath::parse("u/gifts"), 2)),
              (std::vector<std::string>{"9", "10"}));
    pqxx::connection c(db);
    pqxx::nontransaction tx(c);
    // The version is raised along with the tables, so a later open finds a current database.
    EXPECT_EQ(tx.exec("SELECT version FROM schema_version")[0][0].as<int>(), PostgresStore::kSchemaVersion);
}

TEST(PostgresStore, PruningDropsOnlyTheLogsOldEntriesNeverTheValues) {
    const std::string db = PgCluster::shared().createDatabase();
    auto store = PostgresStore::open(db);
    ASSERT_TRUE(store);
    // In a fresh database these writes take the numbers 1, 2 and 3, so the number in the updates
    // below is also the number in the path.
    for (int i = 1; i <= 3; ++i)
        store->write(Database::Main, *NodePath::parse("u/n" + std::to_string(i)), i);
    {
        pqxx::connection c(db);
        // Only the times are changed, and entry 3 keeps its real one. The updates are committed
        // before pruning, since the store works on another connection and would not see them
        // otherwise.
        pqxx::work tx(c);
        // Just past the week kept, and just inside it.
        tx.exec("UPDATE changes SET at = now() - interval '7 days 1 minute' WHERE seq = 1");
        tx.exec("UPDATE changes SET at = now() - interval '6 days 23 hours' WHERE seq = 2");
        tx.commit();
    }
    // With seven days kept, entry 1 is a minute too old and goes, while entry 2 has an hour left
    // and stays. The log then runs from 2 to 3.
    store->pruneChanges();
    EXPECT_EQ(store->firstChange(), 2);
    EXPECT_EQ(store->lastChange(), 3);
    // Asking from 0, before the oldest entry kept, returns what is left and does not fail.
    ASSERT_EQ(store->changesAfter(0, 10).size(), 2u);
    EXPECT_EQ(store->changesAfter(0, 10).front().seq, 2);
    // The value of u/n1 is still there although its log entry is gone: the log tells of changes,
    // and the nodes hold the values.
    EXPECT_EQ(store->read(Database::Main, *NodePath::parse("u")),
              (cloud::Tree{{"n1", 1}, {"n2", 2}, {"n3", 3}}));
    // Numbering goes on from the counter, not from what the log still holds.
    EXPECT_EQ(store->write(Database::Main, *NodePath::parse("u/n4"), 4), 4);
}

// A writer holds its transaction open: the later writers of its node wait for it, no reader sees a
// number for what has not committed yet, and nothing is skipped.
TEST(PostgresStore, NoReaderSeesALaterNumberBeforeAnOpenOne) {
    const std::string db = PgCluster::shared().createDatabase();
    auto held = PostgresStore::open(db);
    auto other = PostgresStore::open(db);
    auto reader = PostgresStore::open(db);
    ASSERT_TRUE(held && other && reader);
    // Takes number 1, so the later questions for changes after 1 leave it out and see only the two
    // writers.
    reader->write(Database::Main, *NodePath::parse("u/first"), 1);

    // The first promise tells the test that the writer has reached its hook, and the second lets
    // the writer go on. A promise can be set only once, so this store may write just once while
    // the hook is in place.
    std::promise<void> inside;
    std::promise<void> release;
    // The hook blocks the thread that is writing, with its changes made but not committed.
    held->setBeforeCommit([&] {
        inside.set_value();
        release.get_future().wait();
    });
    std::thread holder([&] { held->write(Database::Main, *NodePath::parse("u/held"), 2); });
    // Without this wait the later writers might get in first, and u/held would not be the first
    // change below.
    inside.get_future().wait();
    // These writes wait for the open one, so they need a thread of their own. On the test's thread
    // they would block before the release was reached, and neither side could go on.
    std::thread later([&] {
        for (int i = 0; i < 3; ++i)
            other->write(Database::Main, *NodePath::parse("u/later" + std::to_string(i)), i);
    });
    // However often it looks while the first is open, the reader sees only what was before it.
    for (int look = 0; look < 20; ++look)
        EXPECT_TRUE(reader->changesAfter(1, 100).empty());
    // Has to come before the joins, because both threads are waiting for it, one directly and the
    // other through the open transaction.
    release.set_value();
    holder.join();
    later.join();

    const auto changes = reader->changesAfter(1, 100);
    // One held write and three later ones. They come after number 1, so index 0 has number 2 and
    // index 3 has number 5, with no gap between.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].path.text(), "u/held");
    for (std::size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(changes[i].seq, static_cast<std::int64_t>(i) + 2);
}

// Writers of other nodes do not wait for an open one: they commit and are numbered at once, and the
// open one takes the next number when it commits.
TEST(PostgresStore, AnOpenWriterHoldsUpNoWriterOfAnotherNode) {
    const std::string db = PgCluster::shared().createDatabase();
    auto held = PostgresStore::open(db);
    auto other = PostgresStore::open(db);
    ASSERT_TRUE(held && other);
    // The same two signals as in the test before: one when the writer is in its hook, one to let
    // it commit.
    std::promise<void> inside;
    std::promise<void> release;
    held->setBeforeCommit([&] {
        inside.set_value();
        release.get_future().wait();
    });
    // This write starts first yet is expected to get 4, since numbers follow the commits and the
    // three writes below commit while it is held.
    std::thread holder([&] { EXPECT_EQ(held->write(Database::Main, *NodePath::parse("a/n"), 1), 4); });
    inside.get_future().wait();
    // These run on the test's own thread on purpose. If they had to wait for the open writer, the
    // release after the loop would never be reached and the test would hang.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(other->write(Database::Main, *NodePath::parse("b/n" + std::to_string(i)), i), i);
    release.set_value();
    holder.join();
    const auto changes = other->changesAfter(0, 10);
    ASSERT_EQ(changes.size(), 4u);
    // The log ends with the write that began first, because its commit came last.
    EXPECT_EQ(changes.back().path.text(), "a/n");
}

// A writer killed between its commit and its numbering leaves its change pending: the next pass,
// whoever runs it, numbers it after what came before.
TEST(PostgresStore, AChangeLeftUnnumberedGetsTheNextNumber) {
    const std::string db = PgCluster::shared().createDatabase();
    auto store = PostgresStore::open(db);
    ASSERT_TRUE(store);
    store->write(Database::Main, *NodePath::parse("u/a"), 1);
    {
        pqxx::connection c(db);
        // Outside a transaction block the insert commits as soon as it runs, so the store can see
        // it at once.
        pqxx::nontransaction tx(c);
        // Only the pending row is put in, with no value at u/left, since the numbering works from
        // this table.
        tx.exec("INSERT INTO pending_changes(db, path) VALUES(0, 'u/left')");
    }
    // A pending change has no number yet, so the last one is still that of u/a.
    EXPECT_EQ(store->lastChange(), 1);
    store->numberChanges();
    EXPECT_EQ(store->lastChange(), 2);
    // The pass gave 2 to the change left behind, so this write gets 3. Had the pending row been
    // passed over, it would have got 2.
    EXPECT_EQ(store->write(Database::Main, *NodePath::parse("u/b"), 2), 3);
    const auto changes = store->changesAfter(0, 10);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].path.text(), "u/left");
}

// Answered at its commit: the write is kept and logged at once, its number comes from the next
// pass, whichever connection runs it, in commit order and with no gap.
TEST(PostgresStore, AWriteAnsweredAtItsCommitIsNumberedByTheNextPassInCommitOrder) {
    const std::string db = PgCluster::shared().createDatabase();
    auto first = PostgresStore::open(db);
    auto second = PostgresStore::open(db);
    ASSERT_TRUE(first && second);
    // Both stores raise the same count, so it gives the passes asked for by the two together.
    int asked = 0;
    // With such a callback set, a write returns kNumberedLater in place of a number and calls back
    // to ask for a pass. Here the callback only counts, so nothing is numbered until the test runs
    // a pass itself.
    first->numberAfterCommit([&] { ++asked; });
    second->numberAfterCommit([&] { ++asked; });
    // The two connections take turns, so numbering one connection's writes after the other's would
    // show as a wrong order. u/a comes twice because both of its changes must stay in the log, not
    // just the last. The pointers are borrowed from the stores above.
    const std::vector<std::pair<PostgresStore*, const char*>> writes{
        {first.get(), "u/a"}, {second.get(), "v/b"}, {first.get(), "u/a"}, {second.get(), "u/c"}};
    for (std::size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i].first->write(Database::Main, *NodePath::parse(writes[i].second), static_cast<int>(i)),
                  cloud::Store::kNumberedLater);
    EXPECT_EQ(asked, 4);
    // A write that changes nothing asks for no pass.
    EXPECT_EQ(first->write(Database::Main, *NodePath::parse("u/d"), 9, [] { return false; }), 0);
    // The refused write returned 0, left the count alone and, as the last check of this test
    // shows, used up no number.
    EXPECT_EQ(asked, 4);

    // The third write, with index 2, was the last at u/a. Another connection already reads its
    // value although no change has a number yet.
    EXPECT_EQ(second->read(Database::Main, *NodePath::parse("u/a")), 2);
    EXPECT_EQ(first->lastChange(), 0);
    EXPECT_TRUE(first->changesAfter(0, 10).empty());

    // This store has no callback, so it numbers for itself. It made none of the waiting writes,
    // which shows that a pass is not tied to the connection that wrote.
    auto plain = PostgresStore::open(db);
    ASSERT_TRUE(plain);
    plain->numberChanges();
    const auto changes = first->changesAfter(0, 10);
    ASSERT_EQ(changes.size(), writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        // Numbers start at 1, so index 0 has number 1 and index 3 has number 4, with the paths in
        // the order the writes were made.
        EXPECT_EQ(changes[i].seq, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(changes[i].path.text(), writes[i].second);
    }
    // A connection that numbers its own writes goes on from there.
    EXPECT_EQ(plain->write(Database::Main, *NodePath::parse("u/e"), 5), 5);
}

TEST(PostgresStore, AWriteReplacesTheWholeSubtreeAndAnyLeafAboveIt) {
    using cloud::Tree;
    // The writes run in the order given, and the expected tree is what u holds after the last of
    // them.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Tree>> writes;
        Tree expected; // then at "u"
    };
    // Two examples. In "below a leaf", u holds 5 until u/a/b is written, which removes that leaf
    // and leaves {"a":{"b":1}}. In the last case "a-b" and "a b" begin with "a" but are not below
    // it, so replacing and then removing u/a must leave them alone. A match on the bare start of
    // the path would take them too.
    const std::vector<Case> cases{
        {"fewer keys", {{"u/a", Tree{{"x", 1}, {"y", 2}}}, {"u/a", Tree{{"x", 3}}}}, Tree{{"a", {{"x", 3}}}}},
        {"below a leaf", {{"u", 5}, {"u/a/b", 1}}, Tree{{"a", {{"b", 1}}}}},
        {"removed", {{"u/a", Tree{{"x", 1}}}, {"u/b", 2}, {"u/a", nullptr}}, Tree{{"b", 2}}},
        {"a leaf over a subtree", {{"u/a", Tree{{"x", {{"p", 1}}}}}, {"u/a/x", 2}}, Tree{{"a", {{"x", 2}}}}},
        {"a subtree over a leaf", {{"u/a", 1}, {"u/a", Tree{{"x", 1}, {"y", {{"z", "w"}}}}}}, Tree{{"a", {{"x", 1}, {"y", {{"z", "w"}}}}}}},
        {"the same leaves again", {{"u/a", Tree{{"x", 1}}}, {"u/a", Tree{{"x", 1}}}}, Tree{{"a", {{"x", 1}}}}},
        {"siblings whose keys begin alike", {{"u/a-b", 1}, {"u/a b", {{"x", 2}}}, {"u/a", 3}, {"u/a", nullptr}},
         Tree{{"a-b", 1}, {"a b", {{"x", 2}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh database for each case, so nothing is left from the one before and the count of
        // changes starts at 0.
        auto store = PostgresStore::open(PgCluster::shared().createDatabase());
        ASSERT_TRUE(store);
        for (const auto& [path, value] : c.writes)
            store->write(Database::Main, *NodePath::parse(path), value);
        EXPECT_EQ(store->read(Database::Main, *NodePath::parse("u")), c.expected);
        // Each write is logged once however many leaves it touches, and so are a removal and a
        // write of the same leaves again.
        EXPECT_EQ(store->lastChange(), static_cast<std::int64_t>(c.writes.size()));
    }
}

// Writers that read nothing write in one statement each: racing on one node, each write still
// replaces it whole, and no reader sees the leaves of two writes mixed.
TEST(PostgresStore, WritersRacingOnOneNodeLeaveItWholeAfterEachWrite) {
    using cloud::Tree;
    const std::string db = PgCluster::shared().createDatabase();
    auto first = PostgresStore::open(db);
    auto second = PostgresStore::open(db);
    auto reader = PostgresStore::open(db);
    ASSERT_TRUE(first && second && reader);
    // The two values share no top-level key, so a mix such as {"a":1,"e":4} equals neither and is
    // noticed.
    const Tree one{{"a", 1}, {"b", {{"c", 2}}}, {"d", 3}};
    const Tree other{{"e", 4}, {"f", {{"g", 5}, {"h", 6}}}};
    const auto node = *NodePath::parse("u/n");
    constexpr int kWrites = 150;
    auto writer = [&](PostgresStore& store, const Tree& value) {
        for (int i = 0; i < kWrites; ++i)
            store.write(Database::Main, node, value);
    };
    // std::thread copies its arguments, so each writer gets its own copy of the value, while
    // std::ref passes the store itself.
    std::thread a(writer, std::ref(*first), one);
    std::thread b(writer, std::ref(*second), other);
    // Only the test's own thread touches this count, so it needs no lock.
    int mixed = 0;
    for (int look = 0; look < kWrites; ++look) {
        const Tree seen = reader->read(Database::Main, node);
        // Null is let through because the node is empty until the first write commits.
        if (!seen.is_null() && seen != one && seen != other) ++mixed;
    }
    a.join();
    b.join();
    EXPECT_EQ(mixed, 0);
    const Tree last = reader->read(Database::Main, node);
    // Which writer ends last is open, but the node must hold one of the two values whole.
    EXPECT_TRUE(last == one || last == other) << last.dump();
    // Two writers of 150 writes each give 300 numbers, so none was lost or given twice.
    EXPECT_EQ(reader->lastChange(), 2 * kWrites);
}

// A body that reads runs in a transaction, whatever was tried before it: counts raised from two
// connections at once lose no raise.
TEST(PostgresStore, ABodyThatReadsWritesWhatItReadInOneTransaction) {
    const std::string db = PgCluster::shared().createDatabase();
    auto first = PostgresStore::open(db);
    auto second = PostgresStore::open(db);
    ASSERT_TRUE(first && second);
    const auto count = *NodePath::parse("u/count");
    constexpr int kRaises = 60;
    // The body works only from what it reads and changes nothing outside itself, so running it
    // again does no harm.
    auto raise = [&](PostgresStore& store) {
        for (int i = 0; i < kRaises; ++i)
            store.transaction([&]() -> std::vector<cloud::Write> {
                const cloud::Tree now = store.read(Database::Main, count);
                // A node that is not there reads as null, which counts as 0, so the first raise
                // writes 1.
                return {{Database::Main, count, (now.is_number_integer() ? now.get<int>() : 0) + 1}};
            });
    };
    std::thread a(raise, std::ref(*first));
    std::thread b(raise, std::ref(*second));
    a.join();
    b.join();
    // Two raises that both read 7 and both wrote 8 would leave the total at 119 instead of 120.
    EXPECT_EQ(first->read(Database::Main, count), 2 * kRaises);
}

TEST(PostgresStore, ARecordsAndNodeReadInOneStatementAnswersAsTheSeparateCalls) {
    auto store = PostgresStore::open(PgCluster::shared().createDatabase());
    ASSERT_TRUE(store);
    store->write(Database::Main, *NodePath::parse("u/SaveData"), cloud::Tree{{"coins", 5}, {"pet", {{"name", "Rex"}}}});
    store->write(Database::Main, *NodePath::parse("v"), "leaf");
    store->putRecord("session", "h1", "u\t1");
    store->putRecord("clock", "offset", "42");
    // Quotes, an apostrophe and a letter beyond ASCII would spoil a key that was pasted unescaped
    // into a statement or a list.
    store->putRecord("session", "it's \"odd\" é", "w");
    // One key has no record and one is asked for twice. Five answers are expected, each at the
    // place of its key: the second is empty, and the first and last are equal.
    const std::vector<cloud::RecordKey> keys{
        {"session", "h1"}, {"session", "none"}, {"clock", "offset"}, {"session", "it's \"odd\" é"}, {"session", "h1"}};
    std::vector<std::optional<std::string>> separate;
    for (const auto& k : keys)
        separate.push_back(store->record(k.kind, k.key));
    EXPECT_EQ(store->recordsOf(keys), separate);
    EXPECT_EQ(store->recordsOf({}), std::vector<std::optional<std::string>>{});
    // The paths cover a subtree, nodes inside it, single leaves and nothing at all. "u/Save" is
    // only the beginning of the name "SaveData", so it has to read as missing.
    for (const char* path : {"u", "u/SaveData", "u/SaveData/coins", "u/SaveData/pet", "v", "missing", "u/Save"}) {
        SCOPED_TRACE(path);
        const NodePath at = *NodePath::parse(path);
        const auto got = store->readWithRecords(Database::Main, at, keys);
        EXPECT_EQ(got.value, store->read(Database::Main, at));
        EXPECT_EQ(got.records, separate);
        // Asking for no records must not lose the value.
        EXPECT_EQ(store->readWithRecords(Database::Main, at, {}).value, got.value);
    }
}

TEST(PostgresStore, ObjectsAreServedByByteRangesAcrossChunks) {
    auto store = PostgresStore::open(PgCluster::shared().createDatabase());
    ASSERT_TRUE(store);
    // Two full chunks and ten bytes more, so the last chunk is only partly filled.
    std::string bytes(static_cast<std::size_t>(PostgresStore::kChunkBytes * 2 + 10), '\0');
    // Multiplying by 7 makes neighbouring bytes differ, so a range that starts one byte off does
    // not match. The pattern repeats after 256 bytes.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    store->putObject("Sponsorship/a.png", bytes);
    EXPECT_EQ(store->objectSize("Sponsorship/a.png"), static_cast<std::int64_t>(bytes.size()));
    EXPECT_FALSE(store->objectSize("Sponsorship/b.png"));
    // Starting five bytes before the end of the first chunk, a read of 20 takes 5 bytes from it
    // and 15 from the second.
    const std::int64_t across = PostgresStore::kChunkBytes - 5;
    EXPECT_EQ(store->objectBytes("Sponsorship/a.png", across, 20),
              bytes.substr(static_cast<std::size_t>(across), 20));
    // Only four bytes are left from here, so a request for 100 is cut to those four.
    EXPECT_EQ(store->objectBytes("Sponsorship/a.png", static_cast<std::int64_t>(bytes.size()) - 4, 100),
              bytes.substr(bytes.size() - 4));
    // An empty object exists and has size 0, unlike a missing one, which has no size.
    store->putObject("empty", "");
    EXPECT_EQ(store->objectSize("empty"), 0);
}

} // namespace
} // namespace paw::test
