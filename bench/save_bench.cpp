// Save file and preference store costs on a real database file in the temporary folder.
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveBatch.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using paw::platform::PreferenceStore;
using paw::platform::SaveBatch;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;

namespace {

// A database in a fresh folder, removed at the end.
struct BenchDatabase {
    // The library may call a benchmark function several times in one process, so the counter gives
    // each instance its own folder, while the process id separates processes.
    BenchDatabase() {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("pawville-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        db = SaveDatabase::open(dir);
    }
    // The database is closed before its folder is deleted. The error_code form reports a failure
    // without throwing, which matters in a destructor. Whatever uses the database has to be
    // declared after this object, so that it is destroyed first.
    ~BenchDatabase() {
        db.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<SaveDatabase> db;
};

// Entry i holds i * 7 + salt, so "item3" with salt 0 is 21. The space is reserved up front because
// the final size is known.
SaveFile::StringIntMap itemStock(int entries, int salt) {
    SaveFile::StringIntMap m;
    m.reserve(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i)
        m["item" + std::to_string(i)] = i * 7 + salt;
    return m;
}

void BM_SaveInt(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    std::int32_t n = 0;
    // The number grows with each pass, so no save repeats the value already stored.
    for (auto _ : state)
        benchmark::DoNotOptimize(save.saveInt("coins", n++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveInt);

void BM_LoadInt(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    // Stored first, so the loop times finding a value, not falling back to the default of 0.
    save.saveInt("coins", 1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(save.loadInt("coins", 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadInt);

void BM_SaveMap300(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    // Built once outside the loop, so only the saving is timed; each pass writes the same
    // contents.
    const auto stock = itemStock(300, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(save.saveStringIntMap("itemsDictionary", stock));
    // Counts map entries, not saves, so the reported rate is entries per second.
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_SaveMap300);

void BM_LoadMap300(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    save.saveStringIntMap("itemsDictionary", itemStock(300, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(save.loadStringIntMap("itemsDictionary"));
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_LoadMap300);

void saveThirty(SaveFile& save, std::int32_t n) {
    for (int i = 0; i < 10; ++i) {
        const std::string k = std::to_string(i);
        save.saveInt("int" + k, n);
        save.saveFloat("float" + k, static_cast<float>(n) * 0.5f);
        save.saveIntArray("array" + k, {n, n + 1, n + 2, n + 3});
    }
}

// What one care activity's end writes: thirty separate saves, each committed on its own.
void BM_Burst30Saves(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    std::int32_t n = 0;
    for (auto _ : state)
        saveThirty(save, n++);
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_Burst30Saves);

// The same thirty in one batch, as a new-day reset writes them: one commit.
void BM_Burst30SavesBatched(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    std::int32_t n = 0;
    for (auto _ : state) {
        // Declared inside the loop so that it ends with each pass and its commit is timed there.
        // Outside the loop it would span all the passes.
        SaveBatch batch(save);
        saveThirty(save, n++);
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_Burst30SavesBatched);

// SQLite's own price of one committed row, the baseline BM_SaveInt is read against: a prepared
// INSERT OR REPLACE into the same table shape, WAL journal and synchronous=NORMAL as the save file.
void BM_SqliteBaselineInsert(benchmark::State& state) {
    BenchDatabase b;
    // Only the folder is needed here, so the save database is closed first and has no part in the
    // timing. The baseline gets a file of its own, removed with the folder at the end.
    b.db.reset();
    sqlite3* raw = nullptr;
    if (sqlite3_open((b.dir / "baseline.db").c_str(), &raw) != SQLITE_OK) {
        state.SkipWithError("cannot open the baseline database");
        sqlite3_close(raw);
        return;
    }
    sqlite3_exec(
        raw,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE kv (key TEXT PRIMARY KEY NOT "
        "NULL, type INTEGER NOT NULL, value BLOB NOT NULL)",
        nullptr, nullptr, nullptr);
    // Prepared once before the loop; each pass only binds, steps and resets.
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    std::int32_t n = 0;
    for (auto _ : state) {
        ++n;
        sqlite3_bind_text(insert, 1, "coins", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, 1);
        // Binds the address of n without a copy, so n must not change until the step has read it.
        // That is why it is raised at the top of the pass, before the binding.
        sqlite3_bind_blob(insert, 3, &n, sizeof n, SQLITE_STATIC);
        // No transaction is open, so SQLite commits each insert by itself, and that commit is the
        // price being measured.
        benchmark::DoNotOptimize(sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    // Statement first, then connection, and both before the fixture deletes the folder.
    sqlite3_finalize(insert);
    sqlite3_close(raw);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteBaselineInsert);

// Fifty changed values written by one save() (one transaction); includes the fifty sets.
void BM_PreferenceSave50(benchmark::State& state) {
    BenchDatabase b;
    PreferenceStore prefs(*b.db);
    std::int32_t n = 0;
    for (auto _ : state) {
        // The remainder of i by 3 picks the type, giving 17 ints, 17 floats and 16 strings.
        for (int i = 0; i < 50; ++i) {
            const std::string k = "pref" + std::to_string(i);
            if (i % 3 == 0)
                prefs.setInt(k, n + i);
            else if (i % 3 == 1)
                prefs.setFloat(k, static_cast<float>(n + i));
            else
                prefs.setString(k, "value " + std::to_string(n + i));
        }
        benchmark::DoNotOptimize(prefs.save());
        // Shifts all fifty values for the next pass, so each save() has fifty changes to write:
        // "pref2" goes from "value 2" to "value 3".
        ++n;
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_PreferenceSave50);

} // namespace
