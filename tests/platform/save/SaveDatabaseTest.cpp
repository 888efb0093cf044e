/*
 * Opens databases in throwaway folders in good, damaged, locked and unusable states and checks
 * what SaveDatabase makes of them. Damage leads to a fresh save.db with the old bytes kept under a
 * save.db.damaged- name; a lock or an unusable folder leads to a database in memory, with nothing
 * moved aside. The damage tests prepare the file while no connection is open, call open, then run
 * expectFreshAndWorking before looking at the folder. The tests of statements, transactions and
 * deleteAll need no file and run in memory.
 */
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
using paw::test::CapturedLog;
using paw::test::readFile;
using paw::test::TempFolder;
using paw::test::writeFile;

namespace {

// std::mt19937 gives the same sequence for a given seed on every platform, so a failing run can be
// repeated, and different seeds tell the planted files apart when they are read back.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out)
        c = static_cast<char>(rng() & 0xff);
    return out;
}

// The files whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const TempFolder& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& f : dir.files())
        if (f.rfind(prefix, 0) == 0) out.push_back(f);
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first: s.size() - tail.size() is unsigned and would wrap round for a
    // string shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The damaged databases kept aside, without their -wal and -shm companions (SQLite may have
// created those, empty, while finding the damage; they go aside too).
std::vector<std::string> damagedDatabases(const TempFolder& dir) {
    std::vector<std::string> out;
    for (const auto& f : filesStartingWith(dir, "save.db.damaged-"))
        if (!endsWith(f, "-wal") && !endsWith(f, "-shm")) out.push_back(f);
    return out;
}

// A fresh start: persistent, no keys, and saving works.
void expectFreshAndWorking(SaveDatabase& db) {
    // Leaves the key "after" behind, so it can run once per database and must come before a test's
    // own saves.
    EXPECT_TRUE(db.persistent());
    EXPECT_TRUE(db.checkIntegrity());
    SaveFile save(db);
    EXPECT_TRUE(save.keys().empty());
    EXPECT_TRUE(save.saveInt("after", 1));
    EXPECT_EQ(save.loadInt("after", 0), 1);
}

} // namespace

TEST(SaveDatabase, CreatesTheDataFolderAndFile) {
    TempFolder dir("savedb");
    const auto nested = dir.path() / "a" / "b";
    auto db = SaveDatabase::open(nested);
    EXPECT_EQ(db->file(), nested / "save.db");
    expectFreshAndWorking(*db);
    EXPECT_TRUE(std::filesystem::exists(nested / "save.db"));
}

TEST(SaveDatabase, UsesWalJournal) {
    TempFolder dir("savedb");
    auto db = SaveDatabase::open(dir.path());
    auto q = db->query("PRAGMA journal_mode");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.columnText(0), "wal");
    auto s = db->query("PRAGMA synchronous");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.columnInt64(0), 1); // NORMAL
}

TEST(SaveDatabase, GarbageFileIsMovedAsideWithItsCompanions) {
    TempFolder dir("savedb");
    // Random bytes lack the header string that a SQLite file starts with, hence the "file is not a
    // database" reason expected in the log.
    const std::string garbage = randomBytes(8192, 1);
    const std::string garbageWal = randomBytes(5000, 2);
    writeFile(dir / "save.db", garbage);
    writeFile(dir / "save.db-wal", garbageWal);
    CapturedLog log;
    auto db = SaveDatabase::open(dir.path());
    expectFreshAndWorking(*db);

    const auto damaged = filesStartingWith(dir, "save.db.damaged-");
    ASSERT_EQ(damaged.size(), 3u) << log.text();
    const std::string kept = damaged[0]; // "save.db.damaged-<stamp>" sorts before its companions
    EXPECT_EQ(damaged[1], kept + "-shm");
    EXPECT_EQ(damaged[2], kept + "-wal");
    EXPECT_EQ(readFile(dir / kept), garbage);
    EXPECT_EQ(readFile(dir / (kept + "-wal")), garbageWal);
    // save.db.damaged-YYYYMMDDTHHMMSSZ
    EXPECT_EQ(kept.size(), std::string("save.db.damaged-").size() + 16) << kept;
    EXPECT_EQ(kept.back(), 'Z');
    EXPECT_TRUE(log.contains("error SaveDatabase.open:")) << log.text();
    EXPECT_TRUE(log.contains("is damaged (file is not a database)")) << log.text();
    EXPECT_TRUE(log.contains(kept));
}

TEST(SaveDatabase, TruncatedDatabaseIsMovedAside) {
    TempFolder dir("savedb");
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        // 300 values of 1000 bytes put more than 300,000 bytes in the file, so cutting it in half
        // is bound to take away pages that are in use.
        const std::string filler(1000, 'f');
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(save.saveString("key" + std::to_string(i), filler));
    }
    // With a journal still there, part of the data could be outside save.db and the cut would test
    // something else.
    ASSERT_FALSE(std::filesystem::exists(dir / "save.db-wal")) << "closing checkpoints the journal";
    const auto size = std::filesystem::file_size(dir / "save.db");
    ASSERT_GT(size, 300'000u);
    std::filesystem::resize_file(dir / "save.db", size / 2);
    const std::string truncated = readFile(dir / "save.db");

    CapturedLog log;
    auto db = SaveDatabase::open(dir.path());
    expectFreshAndWorking(*db);
    const auto damaged = damagedDatabases(dir);
    ASSERT_EQ(damaged.size(), 1u) << log.text();
    // Equal bytes show that the file was set aside as it was, with no repair written into it
    // first.
    EXPECT_EQ(readFile(dir / damaged[0]), truncated);
    for (const auto& f : dir.files())
        EXPECT_TRUE(f == "save.db" || f.rfind(damaged[0], 0) == 0 || f.rfind("save.db-", 0) == 0) << f;
    EXPECT_TRUE(log.contains("is damaged")) << log.text();
}

TEST(SaveDatabase, DamagedPageInsideIsMovedAside) {
    TempFolder dir("savedb");
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(save.saveString("key" + std::to_string(i), std::string(500, 'p')));
    }
    // Keep the header page, scribble over the rest.
    std::string bytes = readFile(dir / "save.db");
    // The saved strings come to 100,000 bytes, so the subtraction cannot wrap. With the first 4096
    // bytes intact the file still looks like a database, and the damage has to be found by reading
    // past the header.
    const std::string noise = randomBytes(bytes.size() - 4096, 3);
    bytes.replace(4096, noise.size(), noise);
    writeFile(dir / "save.db", bytes);

    CapturedLog log;
    auto db = SaveDatabase::open(dir.path());
    expectFreshAndWorking(*db);
    EXPECT_EQ(damagedDatabases(dir).size(), 1u) << log.text();
}

TEST(SaveDatabase, TwoDamagedStartsKeepBothFiles) {
    TempFolder dir("savedb");
    writeFile(dir / "save.db", randomBytes(4096, 4));
    SaveDatabase::open(dir.path()).reset();
    writeFile(dir / "save.db", randomBytes(4096, 5));
    CapturedLog log;
    auto db = SaveDatabase::open(dir.path());
    expectFreshAndWorking(*db);
    const auto damaged = damagedDatabases(dir);
    // The stamp in the name counts whole seconds and both starts may fall in one, so the second
    // move must not overwrite the first.
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_NE(readFile(dir / damaged[0]), readFile(dir / damaged[1]));
}

TEST(SaveDatabase, EmptyFileIsAnEmptyDatabase) {
    TempFolder dir("savedb");
    // SQLite treats a file of zero length as a new database, so nothing is set aside.
    writeFile(dir / "save.db", "");
    auto db = SaveDatabase::open(dir.path());
    expectFreshAndWorking(*db);
    EXPECT_TRUE(damagedDatabases(dir).empty());
}

TEST(SaveDatabase, UnusableFolderFallsBackToMemory) {
    TempFolder dir("savedb");
    // A plain file stands where the folder should be, so neither the folder nor a save.db under it
    // can be created.
    writeFile(dir / "notafolder", "x");
    CapturedLog log;
    auto db = SaveDatabase::open(dir / "notafolder");
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(db->persistent());
    EXPECT_TRUE(log.contains("SaveDatabase.open: cannot create the data folder")) << log.text();
    SaveFile save(*db);
    EXPECT_TRUE(save.saveInt("k", 2));
    EXPECT_EQ(save.loadInt("k", 0), 2);
    EXPECT_EQ(readFile(dir / "notafolder"), "x");
}

TEST(SaveDatabase, DatabaseHeldByAnotherGameIsLeftAlone) {
    TempFolder dir("savedb");
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile(*db).saveInt("coins", 5);
    }
    // Another connection that keeps the file locked, as a second running game would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "save.db").c_str(), &other), SQLITE_OK);
    // In exclusive locking mode SQLite keeps its lock after the COMMIT until the connection
    // closes, so no transaction has to stay open to hold the file.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    {
        CapturedLog log;
        auto db = SaveDatabase::open(dir.path()); // waits out the busy timeout first
        EXPECT_FALSE(db->persistent());
        EXPECT_TRUE(log.contains("SaveDatabase.open: cannot use")) << log.text();
        // A lock is not damage: moving the file aside here would take the other game's save away
        // from it.
        EXPECT_TRUE(damagedDatabases(dir).empty());
    }
    // Closing gives up the lock; the same file then opens as persistent with its coins still 5.
    sqlite3_close(other);
    auto db = SaveDatabase::open(dir.path());
    EXPECT_TRUE(db->persistent());
    EXPECT_EQ(SaveFile(*db).loadInt("coins", 0), 5);
}

TEST(SaveDatabase, SameStatementWhileInUseGetsItsOwnCopy) {
    auto db = SaveDatabase::openInMemory();
    ASSERT_TRUE(db->exec("CREATE TABLE t (v INTEGER)"));
    ASSERT_TRUE(db->exec("INSERT INTO t VALUES (1), (2), (3)"));
    const char* sql = "SELECT v FROM t ORDER BY v";
    // Three inner rows for each of three outer rows make 9. A shared statement would be reset by
    // the inner query and disturb the outer loop.
    int pairs = 0;
    auto outer = db->query(sql);
    while (outer.next()) {
        auto inner = db->query(sql);
        while (inner.next())
            ++pairs;
        // next() returns false at the end of the rows and on an error alike; failed() tells the
        // two apart.
        EXPECT_FALSE(inner.failed());
    }
    EXPECT_FALSE(outer.failed());
    EXPECT_EQ(pairs, 9);
    // Once released, the cached statement starts over.
    auto again = db->query(sql);
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.columnInt64(0), 1);
}

TEST(SaveDatabase, QueryReportsErrors) {
    auto db = SaveDatabase::openInMemory();
    // The column list is missing, so SQLite rejects the text; the error is carried by the returned
    // query instead of being thrown.
    auto bad = db->query("SELECT FROM nowhere");
    EXPECT_TRUE(bad.failed());
    EXPECT_FALSE(bad.next());
    EXPECT_FALSE(bad.run());
    EXPECT_FALSE(bad.error().empty());
    bad.bind(1, 5).bind(2, "x"); // harmless on a failed query
}

TEST(SaveDatabase, TransactionRollsBackUnlessCommitted) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    {
        SaveDatabase::Transaction tx(*db);
        ASSERT_TRUE(tx.active());
        ASSERT_TRUE(save.saveInt("dropped", 1));
    }
    EXPECT_FALSE(save.exists("dropped"));
    {
        SaveDatabase::Transaction tx(*db);
        ASSERT_TRUE(save.saveInt("kept", 1));
        EXPECT_TRUE(tx.commit());
        EXPECT_FALSE(tx.active());
    }
    EXPECT_TRUE(save.exists("kept"));
}

TEST(SaveDatabase, RunawayStatementIsInterrupted) {
    // A database file we did not write may hold a view that never ends.
    auto db = SaveDatabase::openInMemory();
    ASSERT_TRUE(
        db->exec("CREATE VIEW forever AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                 "SELECT count(*) FROM c"));
    // The count needs the last row of an endless recursion, so no row can come back: the stop has
    // to happen inside the first next().
    auto q = db->query("SELECT * FROM forever");
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.failed());
    EXPECT_EQ(q.error(), "interrupted");
    // The connection is still usable afterwards.
    SaveFile save(*db);
    EXPECT_TRUE(save.saveInt("k", 1));
}

TEST(SaveDatabase, DeleteAllEmptiesOneTable) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    ASSERT_TRUE(db->exec("CREATE TABLE other (v INTEGER)"));
    ASSERT_TRUE(db->exec("INSERT INTO other VALUES (1)"));
    ASSERT_TRUE(save.saveInt("k", 1));
    EXPECT_TRUE(db->deleteAll(SaveFile::kTable));
    EXPECT_FALSE(save.exists("k"));
    auto q = db->query("SELECT count(*) FROM other");
    ASSERT_TRUE(q.next());
    // The row in the other table is still there: the delete is limited to the table named.
    EXPECT_EQ(q.columnInt64(0), 1);
    CapturedLog log;
    EXPECT_FALSE(db->deleteAll("missing"));
    EXPECT_TRUE(log.contains("SaveDatabase.deleteAll: table 'missing'"));
}
