// Save file and preference store costs on a real database file in the temporary folder.
#include "platform/PreferenceStore.hpp"
#include "platform/SaveDatabase.hpp"
#include "platform/SaveFile.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using paw::platform::PreferenceStore;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;

namespace {

// A database in a fresh folder, removed at the end.
struct BenchDatabase {
    BenchDatabase() {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("pawville-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        db = SaveDatabase::open(dir);
    }
    ~BenchDatabase() {
        db.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<SaveDatabase> db;
};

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
    for (auto _ : state)
        benchmark::DoNotOptimize(save.saveInt("coins", n++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveInt);

void BM_LoadInt(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    save.saveInt("coins", 1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(save.loadInt("coins", 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadInt);

void BM_SaveMap300(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    const auto stock = itemStock(300, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(save.saveStringIntMap("itemsDictionary", stock));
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

// What one care activity's end writes: thirty separate saves, each committed on its own.
void BM_Burst30Saves(benchmark::State& state) {
    BenchDatabase b;
    SaveFile save(*b.db);
    std::int32_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            const std::string k = std::to_string(i);
            save.saveInt("int" + k, n);
            save.saveFloat("float" + k, static_cast<float>(n) * 0.5f);
            save.saveIntArray("array" + k, {n, n + 1, n + 2, n + 3});
        }
        ++n;
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_Burst30Saves);

// Fifty changed values written by one save() (one transaction); includes the fifty sets.
void BM_PreferenceSave50(benchmark::State& state) {
    BenchDatabase b;
    PreferenceStore prefs(*b.db);
    std::int32_t n = 0;
    for (auto _ : state) {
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
        ++n;
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_PreferenceSave50);

} // namespace
