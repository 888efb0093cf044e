/*
 * Proves that a batch is all or nothing on a real file: saves made while a SaveBatch is alive can
 * be read back through the same SaveFile, stay hidden from a second connection, and reach the disk
 * when the outermost batch ends. A nested batch joins the outer one, so a failure inside it also
 * undoes writes made before it was opened. Both tests end by reopening the database, because reads
 * through the writing connection cannot show what was committed. Scopes carry the logic: the
 * closing brace of a batch's block is what commits it or rolls it back.
 */
#include "platform/save/SaveBatch.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using paw::platform::SaveBatch;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
using paw::platform::encoding::kMaxEncodedBytes;
using paw::test::CapturedLog;
using paw::test::TempFolder;

namespace {

// Ten ints, ten floats and ten arrays: the shape of a new-day reset.
void saveThirty(SaveFile& save, std::int32_t n) {
    for (int i = 0; i < 10; ++i) {
        const std::string k = std::to_string(i);
        // An ASSERT that fails here returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(save.saveInt("int" + k, n + i));
        ASSERT_TRUE(save.saveFloat("float" + k, static_cast<float>(n + i) * 0.5f));
        ASSERT_TRUE(save.saveIntArray("array" + k, {n, i}));
    }
}

void expectThirty(SaveFile& save, std::int32_t n) {
    for (int i = 0; i < 10; ++i) {
        const std::string k = std::to_string(i);
        // The fallback of -1 cannot pass for a stored value: with n = 7 the last round expects
        // int9 = 16 and float9 = 8.0.
        EXPECT_EQ(save.loadInt("int" + k, -1), n + i);
        EXPECT_EQ(save.loadFloat("float" + k, -1), static_cast<float>(n + i) * 0.5f);
        EXPECT_EQ(save.loadIntArray("array" + k), (SaveFile::IntArray{n, i}));
    }
}

} // namespace

TEST(SaveBatch, WritesAreSeenInsideAndReachTheDiskTogetherAtTheOuterEnd) {
    TempFolder dir("savebatch");
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        {
            // Declared after save and db, so it is destroyed before them and can still use the
            // connection when its scope ends.
            SaveBatch batch(save);
            saveThirty(save, 7);
            {
                SaveBatch inner(save); // joins the outer batch: nothing is committed at its end
                ASSERT_TRUE(save.saveString("day", "12/28"));
            }
            expectThirty(save, 7);
            EXPECT_EQ(save.loadString("day"), "12/28");

            // Another connection on the file sees none of it yet.
            auto other = SaveDatabase::open(dir.path());
            SaveFile seen(*other);
            EXPECT_FALSE(seen.exists("int0"));
            EXPECT_FALSE(seen.exists("day"));
        }
        auto other = SaveDatabase::open(dir.path());
        SaveFile seen(*other);
        EXPECT_EQ(seen.loadString("day"), "12/28");
        EXPECT_EQ(seen.loadInt("int9", -1), 16);
    }
    auto db = SaveDatabase::open(dir.path());
    SaveFile save(*db);
    expectThirty(save, 7);
}

TEST(SaveBatch, AFailureHalfWayLeavesNoneOfItsWritesOnDisk) {
    struct Case {
        std::string name;
        std::function<void(SaveFile&)> fail; // called half-way, inside a nested scope
        std::string logged;
    };
    // The oversized string alone fills kMaxEncodedBytes, so the length stored in front of it takes
    // the value over the limit.
    const std::vector<Case> cases{
        {"oversized value",
         [](SaveFile& save) { EXPECT_FALSE(save.saveString("huge", std::string(kMaxEncodedBytes, 'x'))); },
         "SaveBatch: a write failed; the batch is rolled back, none of it is saved"},
        {"SQLite error",
         [](SaveFile& save) { EXPECT_FALSE(save.saveStringList("list", {std::string(100, 'y')})); },
         "SaveBatch: a write failed; the batch is rolled back, none of it is saved"},
        {"exception", [](SaveFile&) { throw std::runtime_error("reset failed"); },
         "SaveBatch: ended by an exception; the batch is rolled back, none of it is saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("savebatch");
        {
            auto db = SaveDatabase::open(dir.path());
            SaveFile save(*db);
            ASSERT_TRUE(save.saveString("day", "12/27"));
            if (c.name == "SQLite error") {
                // A trigger that refuses one key: the write fails inside SQLite, half-way.
                ASSERT_TRUE(db->exec("CREATE TRIGGER refuse BEFORE INSERT ON save_file WHEN NEW.key = 'list' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
            }
            CapturedLog log;
            try {
                // Sits inside the try so that a throw unwinds both batches before the catch is
                // entered; the checks after it then see the rolled-back state.
                SaveBatch batch(save);
                saveThirty(save, 1);
                ASSERT_TRUE(save.saveString("day", "12/28"));
                {
                    SaveBatch inner(save);
                    c.fail(save);
                }
                // Reached in the two cases that return from fail; the throwing case has already
                // left the block.
                EXPECT_FALSE(save.saveInt("after", 1)) << "a failed batch takes no more writes";
            } catch (const std::runtime_error&) {
            }
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
            EXPECT_EQ(save.loadString("day"), "12/27");
            EXPECT_FALSE(save.exists("int0"));
            // The next save is on its own again, and lasts.
            EXPECT_TRUE(save.saveInt("next", 2));
        }
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        // Exactly two keys: neither the thirty, nor the failing key, nor "after" came through,
        // while the save made after the batch did.
        EXPECT_EQ(save.keys(), (std::vector<std::string>{"day", "next"}));
        EXPECT_EQ(save.loadString("day"), "12/27");
    }
}
