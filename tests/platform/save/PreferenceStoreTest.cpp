/*
 * Pins down the preference store's contract: a set or delete is seen at once by the getters, but
 * reaches the database only through save, and a save that fails leaves the changes pending for
 * another try. The tests that concern persistence end one session and open another on the same
 * folder, or build a second store over the same database, because the first store's getters would
 * answer from memory. The rest cover type mismatches, rows that do not decode, separation from the
 * save file, and how many commits a save costs.
 */
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>
#include <vector>

using paw::platform::PreferenceStore;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
using paw::test::CapturedLog;
using paw::test::TempFolder;

namespace {

// One game session: the database and the store over it, as the app would hold them.
struct Session {
    // The database must be declared before the store: members are built in order of declaration,
    // so *db is ready when the store takes it, and they are destroyed in reverse, so the store
    // goes first.
    explicit Session(const TempFolder& dir) : db(SaveDatabase::open(dir.path())), prefs(*db) {}
    std::unique_ptr<SaveDatabase> db;
    PreferenceStore prefs;
};

} // namespace

TEST(PreferenceStore, DefaultsWhenEmpty) {
    auto db = SaveDatabase::openInMemory();
    PreferenceStore prefs(*db);
    EXPECT_FALSE(prefs.hasKey("volume"));
    EXPECT_EQ(prefs.getInt("volume", 7), 7);
    // Without a default from the caller, a missing number reads as 0 and a missing string as
    // empty.
    EXPECT_EQ(prefs.getInt("volume"), 0);
    EXPECT_EQ(prefs.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("volume", "loud"), "loud");
    EXPECT_EQ(prefs.getString("volume"), "");
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    // With nothing pending, save reports success.
    EXPECT_TRUE(prefs.save());
}

TEST(PreferenceStore, UnsavedWritesAreVisibleButLostWithoutSave) {
    TempFolder dir("prefs");
    {
        Session s(dir);
        s.prefs.setInt("music", 3);
        s.prefs.setFloat("speed", 1.5f);
        s.prefs.setString("lang", "de");
        EXPECT_TRUE(s.prefs.hasKey("music"));
        EXPECT_EQ(s.prefs.getInt("music", 0), 3);
        EXPECT_EQ(s.prefs.getFloat("speed", 0), 1.5f);
        EXPECT_EQ(s.prefs.getString("lang", ""), "de");
        EXPECT_TRUE(s.prefs.hasUnsavedChanges());
    }
    // The first session ended with changes pending and no save. Its destructor must not write
    // them, so this one finds nothing.
    Session s(dir);
    EXPECT_FALSE(s.prefs.hasKey("music"));
    EXPECT_EQ(s.prefs.getInt("music", -1), -1);
    EXPECT_EQ(s.prefs.getString("lang", "en"), "en");
}

TEST(PreferenceStore, SavedWritesPersist) {
    TempFolder dir("prefs");
    // A NaN does not make the save fail. After the reopen the getter treats it as unusable and
    // gives the caller's default, 7 in the check below.
    const float nan = std::bit_cast<float>(0x7fc00077u);
    {
        Session s(dir);
        s.prefs.setInt("music", 3);
        // The lowest int has nothing but its sign bit set, so a lost top byte or sign in storage
        // would show here.
        s.prefs.setInt("min", INT32_MIN);
        s.prefs.setFloat("speed", 1.5f);
        s.prefs.setFloat("nan", nan);
        s.prefs.setString("name", "Bärchen 🐾");
        s.prefs.setInt("music", 4); // the last write wins
        ASSERT_TRUE(s.prefs.save());
        EXPECT_FALSE(s.prefs.hasUnsavedChanges());
        // Set after the save, so it goes with the session, which shows that an earlier save does
        // not cover later writes.
        s.prefs.setInt("unsaved", 1);
    }
    Session s(dir);
    EXPECT_EQ(s.prefs.getInt("music", 0), 4);
    EXPECT_EQ(s.prefs.getInt("min", 0), INT32_MIN);
    EXPECT_EQ(s.prefs.getFloat("speed", 0), 1.5f);
    EXPECT_EQ(s.prefs.getFloat("nan", 7.0f), 7.0f) << "a number that is not finite is not read back";
    EXPECT_EQ(s.prefs.getString("name", ""), "Bärchen 🐾");
    EXPECT_FALSE(s.prefs.hasKey("unsaved"));
}

TEST(PreferenceStore, ChangingTypeReplacesTheValue) {
    TempFolder dir("prefs");
    {
        Session s(dir);
        s.prefs.setInt("k", 1);
        ASSERT_TRUE(s.prefs.save());
        s.prefs.setString("k", "one");
        ASSERT_TRUE(s.prefs.save());
    }
    Session s(dir);
    EXPECT_EQ(s.prefs.getString("k", ""), "one");
    CapturedLog log;
    // A read under the wrong type converts nothing: it returns the caller's default and logs the
    // key with both types. The stored value stays as it is.
    EXPECT_EQ(s.prefs.getInt("k", 9), 9);
    EXPECT_EQ(s.prefs.getFloat("k", 9.0f), 9.0f);
    EXPECT_TRUE(log.contains("PreferenceStore.getInt: key 'k' holds type string, not int")) << log.text();
    // The stored text itself must stay out of the log; the message may name the key and the types,
    // not the contents.
    EXPECT_FALSE(log.contains("one"));
}

TEST(PreferenceStore, DeleteKeyTakesEffectAtSave) {
    TempFolder dir("prefs");
    {
        Session s(dir);
        s.prefs.setInt("a", 1);
        s.prefs.setInt("b", 2);
        ASSERT_TRUE(s.prefs.save());
    }
    {
        Session s(dir);
        // Hidden from the getters at once, but the row is still on disk when this session ends
        // without a save, so the next one reads 1 again.
        s.prefs.deleteKey("a");
        EXPECT_FALSE(s.prefs.hasKey("a"));
        EXPECT_EQ(s.prefs.getInt("a", -1), -1);
    }
    {
        Session s(dir);
        EXPECT_EQ(s.prefs.getInt("a", -1), 1) << "not saved, so not deleted";
        s.prefs.deleteKey("a");
        // Deleting a key that does not exist is harmless and does not make the save below fail.
        s.prefs.deleteKey("never there");
        ASSERT_TRUE(s.prefs.save());
    }
    Session s(dir);
    EXPECT_FALSE(s.prefs.hasKey("a"));
    EXPECT_EQ(s.prefs.getInt("b", -1), 2);
}

TEST(PreferenceStore, DeleteAllIsImmediateInMemoryAndWrittenAtSave) {
    TempFolder dir("prefs");
    {
        Session s(dir);
        s.prefs.setInt("a", 1);
        s.prefs.setString("b", "x");
        ASSERT_TRUE(s.prefs.save());
    }
    {
        Session s(dir);
        s.prefs.deleteAll();
        EXPECT_FALSE(s.prefs.hasKey("a"));
        EXPECT_EQ(s.prefs.getString("b", "d"), "d");
        EXPECT_TRUE(s.prefs.hasUnsavedChanges());
    }
    {
        Session s(dir);
        EXPECT_EQ(s.prefs.getInt("a", 0), 1) << "deleteAll without save changes nothing on disk";
        // The save has to apply the clear before the new write. The other way round, "c" would be
        // wiped along with "a" and "b".
        s.prefs.deleteAll();
        s.prefs.setInt("c", 3); // written after the clear, so it stays
        ASSERT_TRUE(s.prefs.save());
    }
    Session s(dir);
    EXPECT_FALSE(s.prefs.hasKey("a"));
    EXPECT_FALSE(s.prefs.hasKey("b"));
    EXPECT_EQ(s.prefs.getInt("c", 0), 3);
}

// Both stores share one database and use the same key name here, so a clear that reached into the
// other's rows would show at once. Each store is cleared in turn while the other holds a value.
TEST(PreferenceStore, SaveFileAndPreferencesAreSeparate) {
    TempFolder dir("prefs");
    {
        Session s(dir);
        SaveFile save(*s.db);
        s.prefs.setInt("shared", 1);
        ASSERT_TRUE(s.prefs.save());
        ASSERT_TRUE(save.saveInt("shared", 2));
        save.deleteAll();
        EXPECT_EQ(s.prefs.getInt("shared", 0), 1);
    }
    {
        Session s(dir);
        SaveFile save(*s.db);
        EXPECT_EQ(s.prefs.getInt("shared", 0), 1);
        // The save file's deleteAll in the session before needed no separate save, unlike the one
        // of the preferences.
        EXPECT_FALSE(save.exists("shared"));
        ASSERT_TRUE(save.saveInt("shared", 2));
        s.prefs.deleteAll();
        ASSERT_TRUE(s.prefs.save());
    }
    Session s(dir);
    SaveFile save(*s.db);
    EXPECT_FALSE(s.prefs.hasKey("shared"));
    EXPECT_EQ(save.loadInt("shared", 0), 2);
}

TEST(PreferenceStore, FailedSaveKeepsChangesPending) {
    auto db = SaveDatabase::openInMemory();
    PreferenceStore prefs(*db);
    prefs.setInt("a", 1);
    // Renaming the table away makes the write fail while the database itself keeps working, and
    // renaming it back lets the same store try again.
    ASSERT_TRUE(db->exec("ALTER TABLE preferences RENAME TO hidden"));
    CapturedLog log;
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    EXPECT_TRUE(log.contains("PreferenceStore.save: key 'a' not saved")) << log.text();
    ASSERT_TRUE(db->exec("ALTER TABLE hidden RENAME TO preferences"));
    // Nothing is set again before this second try, so it can succeed only with the change kept
    // from the failed one.
    EXPECT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    PreferenceStore reread(*db);
    EXPECT_EQ(reread.getInt("a", 0), 1);
}

// A row that does not decode is left out and its bytes are kept in the damaged rows, once however
// often the game starts.
TEST(PreferenceStore, ForeignRowsAreSkippedAtLoadAndKeptInTheDamagedRows) {
    auto db = SaveDatabase::openInMemory();
    { PreferenceStore create(*db); }
    // Three rows written behind the store's back: a type it does not know, a value cut short after
    // two bytes, and a valid one of five bytes that reads back as 5. The bad rows must not stop
    // the good one from loading.
    ASSERT_TRUE(db->exec("INSERT INTO preferences VALUES ('alien', 99, x'00'), ('short', 1, x'0101'), "
                         "('good', 1, x'0105000000')"));
    // The second start meets the same bad rows again and logs them again, but must not store a
    // second copy of their bytes.
    for (int start = 0; start < 2; ++start) {
        CapturedLog log;
        PreferenceStore prefs(*db);
        EXPECT_FALSE(prefs.hasKey("alien"));
        EXPECT_FALSE(prefs.hasKey("short"));
        EXPECT_EQ(prefs.getInt("good", 0), 5);
        EXPECT_TRUE(log.contains("PreferenceStore: key 'alien' skipped")) << log.text();
        EXPECT_TRUE(log.contains("PreferenceStore: key 'short' skipped: truncated"));
        EXPECT_TRUE(log.contains("PreferenceStore: key 'short': its bytes are kept in table 'damaged_rows'"))
            << log.text();
    }
    auto q = db->query("SELECT key, type, hex(value) FROM damaged_rows ORDER BY key");
    std::vector<std::string> kept;
    while (q.next())
        kept.push_back(std::string(q.columnText(0)) + ":" + std::to_string(q.columnInt64(1)) + ":" +
                       std::string(q.columnText(2)));
    // One line per kept row as key, type and bytes in hex. A copy made at each start would give
    // four lines instead of two.
    EXPECT_EQ(kept, (std::vector<std::string>{"alien:99:00", "short:1:0101"}));
}

// Setting what a key already holds leaves nothing to save: no commit.
TEST(PreferenceStore, SettingTheSameValueAgainCostsNoCommit) {
    auto db = SaveDatabase::openInMemory();
    PreferenceStore prefs(*db);
    prefs.setInt("a", 1);
    prefs.setString("s", "x");
    ASSERT_TRUE(prefs.save());
    const auto before = db->commits();
    prefs.setInt("a", 1);
    prefs.setString("s", "x");
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(db->commits(), before);
    // The counterpart: a value that really differs costs exactly one commit, so the unchanged
    // count above is not just a counter that stands still.
    prefs.setInt("a", 2);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(db->commits(), before + 1);
}

TEST(PreferenceStore, SaveIsOneTransaction) {
    // Fifty changes land together: a rollback of the one transaction drops them all.
    auto db = SaveDatabase::openInMemory();
    PreferenceStore prefs(*db);
    for (int i = 0; i < 50; ++i)
        prefs.setInt("k" + std::to_string(i), i);
    {
        SaveDatabase::Transaction outer(*db); // save() cannot begin its own inside this one
        CapturedLog log;
        EXPECT_FALSE(prefs.save());
    }
    // The refused save left all fifty changes pending, so once the outer transaction has ended
    // they go in without being set again.
    EXPECT_TRUE(prefs.save());
    PreferenceStore reread(*db);
    // The default of -1 lies outside the stored range of 0 to 49, so a missing "k0" cannot pass
    // for its value 0.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(reread.getInt("k" + std::to_string(i), -1), i);
}
