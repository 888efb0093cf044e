// The unpack of the second breed's archive as the build packs it (the pet video tool's video and
// the memory photos), with the game's own rules: the time per megabyte of the main-thread frame
// that unpacks it.
#include "game/pet/breed/DownloadLogic.hpp"
#include "platform/net/ZipExtract.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::int64_t bytesIn(const fs::path& folder) {
    std::int64_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        bytes += static_cast<std::int64_t>(entry.file_size());
    return bytes;
}

void BM_SafeUnpackOfTheServedArchive(benchmark::State& state) {
    const fs::path archive(PAW_SERVED_ARCHIVE);
    std::error_code ec;
    if (!fs::exists(archive, ec)) {
        state.SkipWithError("the served archive is not built");
        return;
    }
    const paw::test::TempFolder folder("unpack-bench");
    const paw::platform::ZipRules rules = paw::DownloadLogic::archiveRules();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (paw::platform::ZipExtract::extract(archive, folder.path(), rules) != paw::platform::ZipExtract::Ok) {
            state.SkipWithError("the served archive was refused");
            break;
        }
        bytes += bytesIn(folder.path());
    }
    state.SetBytesProcessed(bytes);
    state.counters["ms_per_MB"] = benchmark::Counter(
        static_cast<double>(bytes) / (1 << 20), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SafeUnpackOfTheServedArchive)->Unit(benchmark::kMillisecond);

} // namespace
