// One store purchase's save, as the engine runs it (one action, one batch: the coins, the last item
// picked and the whole stock), against SQLite committing the same rows in one plain transaction,
// timed in turn in the same run. The "vsSqlite" counter is the ratio of the two.
#include "engine/objects/ActionScope.hpp"
#include "platform/save/ActionSaveBatch.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveEncoding.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using paw::platform::SaveFile;
using Clock = std::chrono::steady_clock;

// A stock like a player's after some days: every food, drink and tool owned.
constexpr int kStockEntries = 120;

// The keys are multiples of 3 and the counts run from 0 to 8: with salt 5, id 2 gives key 6 the
// count 7. Raising the salt by one changes every count, so successive purchases never save the
// same stock twice in a row.
SaveFile::IntIntMap stock(int salt) {
    SaveFile::IntIntMap m;
    for (int id = 0; id < kStockEntries; ++id)
        m[id * 3] = (id + salt) % 9;
    return m;
}

// The process id keeps two runs at once apart, and the removal clears whatever an earlier process
// with the same id left behind.
fs::path freshFolder(const char* name) {
    const fs::path dir =
        fs::temp_directory_path() / ("pawville-" + std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The rows a purchase writes, encoded as the save file stores them.
struct Row {
    std::string key;
    paw::platform::SaveType type;
    paw::platform::encoding::Bytes bytes;
};

// Must match the three saves in the timed action below, key for key and value for value, or the
// two halves would no longer write the same data.
std::vector<Row> purchaseRows(int n) {
    using paw::platform::SaveType;
    namespace encoding = paw::platform::encoding;
    return {{"coins", SaveType::Int, encoding::encode(std::int32_t{1000 - n % 500})},
            {"ItemSelected2", SaveType::Int, encoding::encode(std::int32_t{40 + n % 3})},
            {"itemStock", SaveType::IntIntMap, encoding::encode(stock(n))}};
}

void BM_PurchaseSaveVsSqliteCommit(benchmark::State& state) {
    const fs::path dir = freshFolder("purchase-bench");
    {
        // The objects below are built on this database and on each other, so their order of
        // declaration matters: they are destroyed in reverse, the database last. The enclosing
        // block ends before the folder is removed.
        auto db = paw::platform::SaveDatabase::open(dir / "game");
        SaveFile save(*db);
        paw::platform::PreferenceStore prefs(*db);
        // Not named again, but it has to stay alive through the loop: it is what ties the saves
        // made during an action to one batch.
        paw::platform::ActionSaveBatch hook(save, prefs);

        // The same table shape, WAL journal and synchronous=NORMAL as the save file.
        sqlite3* raw = nullptr;
        if (sqlite3_open((dir / "baseline.db").c_str(), &raw) != SQLITE_OK) {
            state.SkipWithError("cannot open the baseline database");
            // SQLite usually hands out a handle even when opening fails, and that handle still has
            // to be closed.
            sqlite3_close(raw);
            return;
        }
        sqlite3_exec(raw,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE kv (key TEXT PRIMARY "
                     "KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        // Prepared once, so parsing the statement is not part of the baseline's time.
        sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &insert, nullptr);

        Clock::duration game{}, baseline{};
        int n = 0;
        for (auto _ : state) {
            ++n;
            // Built before the clock starts, so filling the map is not charged to the game.
            const SaveFile::IntIntMap items = stock(n);
            const auto gameStart = Clock::now();
            {
                // The inner block ends the action before the clock is read, so the work done at
                // the action's end is counted too.
                paw::engine::ActionScope press;
                save.saveInt("coins", 1000 - n % 500);
                save.saveInt("ItemSelected2", 40 + n % 3);
                save.saveIntIntMap("itemStock", items);
            }
            const auto gameEnd = Clock::now();
            // Encoded outside the timed part: the baseline is left with binding, stepping and
            // committing.
            const std::vector<Row> rows = purchaseRows(n);
            const auto baseStart = Clock::now();
            // Takes the write lock at once and makes the three rows share a single commit.
            sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const Row& r : rows) {
                // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the rows must
                // stay unchanged until the statement has been stepped and reset.
                sqlite3_bind_text(insert, 1, r.key.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_int(insert, 2, static_cast<int>(r.type));
                sqlite3_bind_blob(insert, 3, r.bytes.data(), static_cast<int>(r.bytes.size()), SQLITE_STATIC);
                benchmark::DoNotOptimize(sqlite3_step(insert));
                // A stepped statement has to be reset before new values can be bound. The old
                // bindings survive the reset, but the next row overwrites all three.
                sqlite3_reset(insert);
            }
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
            const auto baseEnd = Clock::now();
            game += gameEnd - gameStart;
            baseline += baseEnd - baseStart;
            // With manual time the library reports only the game's half; the baseline shows up in
            // the counters alone.
            state.SetIterationTime(std::chrono::duration<double>(gameEnd - gameStart).count());
        }
        // The statement goes first, since sqlite3_close refuses to close a connection that still
        // has one open.
        sqlite3_finalize(insert);
        sqlite3_close(raw);
        const double iterations =
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["gameUs"] = std::chrono::duration<double, std::micro>(game).count() / iterations;
        state.counters["sqliteUs"] = std::chrono::duration<double, std::micro>(baseline).count() / iterations;
        // The counts are whole clock ticks, so they are cast before dividing: 300 over 200 must
        // give 1.5, not 1.
        state.counters["vsSqlite"] =
            baseline.count() > 0 ? static_cast<double>(game.count()) / static_cast<double>(baseline.count())
                                 : 0;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PurchaseSaveVsSqliteCommit)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
