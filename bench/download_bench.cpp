// The safe unpack of the second breed's archive as the build packs it (the pet video tool's
// video): the time per megabyte of the main-thread frame that unpacks it.
#include "platform/net/ZipExtract.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_SafeUnpackOfTheServedArchive(benchmark::State& state) {
    const fs::path archive(PAW_SERVED_ARCHIVE);
    std::error_code ec;
    if (!fs::exists(archive, ec)) {
        state.SkipWithError("the served archive is not built");
        return;
    }
    const fs::path folder =
        fs::temp_directory_path() / ("pawville-unpack-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const paw::platform::ZipRules rules{
        .accepts = [](std::string_view name) { return name == "shibainumain"; },
        .required = "shibainumain",
        .maxEntryBytes = std::int64_t{512} << 20,
        .maxTotalBytes = std::int64_t{512} << 20};
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (paw::platform::ZipExtract::extract(archive, folder, rules) != paw::platform::ZipExtract::Ok) {
            state.SkipWithError("the served archive was refused");
            break;
        }
        bytes += static_cast<std::int64_t>(fs::file_size(folder / "shibainumain"));
    }
    state.SetBytesProcessed(bytes);
    state.counters["ms_per_MB"] = benchmark::Counter(
        static_cast<double>(bytes) / (1 << 20), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_SafeUnpackOfTheServedArchive)->Unit(benchmark::kMillisecond);

} // namespace
