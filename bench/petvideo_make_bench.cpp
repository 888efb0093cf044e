// Both breeds' pet videos and voice tracks made from scratch, as a fresh checkout's build makes
// them with tools/make-pet-videos (the drawing tool piped into the ffmpeg command line).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(PAW_SOURCE_ASSETS).parent_path();

void BM_BothBreedsVideosFromScratch(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / ("pawville-petvideo-bench-" + std::to_string(::getpid()));
    const std::string command = (kSource / "tools/make-pet-videos").string() + " " + PAW_PET_VIDEO_TOOL + " '" +
                                out.string() + "' '" + (kSource / "tools/make-pet-videos").string() + "'";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("tools/make-pet-videos failed");
    }
    fs::remove_all(out);
}
BENCHMARK(BM_BothBreedsVideosFromScratch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
