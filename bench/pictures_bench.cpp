// The picture tool over the game's whole table, as the build runs it: from scratch (a fresh
// checkout) and again with nothing changed (every later build), which should cost next to nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(PAW_SOURCE_ASSETS).parent_path();

int makePictures(const fs::path& out) {
    const std::string command = std::string(PAW_PICTURE_TOOL) + " '" +
                                (kSource / "scenes/common/Pictures.table").string() + "' '" +
                                (kSource / "scenes/common/Palette.hpp").string() +
                                "' /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf '" + out.string() +
                                "' bench >/dev/null";
    return std::system(command.c_str());
}

fs::path scratch() {
    return fs::temp_directory_path() / ("pawville-pictures-bench-" + std::to_string(::getpid()));
}

void BM_PicturesFromScratch(benchmark::State& state) {
    const fs::path out = scratch();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        if (makePictures(out) != 0) state.SkipWithError("the picture tool failed");
    }
    fs::remove_all(out);
}
BENCHMARK(BM_PicturesFromScratch)->Unit(benchmark::kMillisecond);

void BM_PicturesNothingChanged(benchmark::State& state) {
    const fs::path out = scratch();
    if (makePictures(out) != 0) state.SkipWithError("the picture tool failed");
    for (auto _ : state)
        if (makePictures(out) != 0) state.SkipWithError("the picture tool failed");
    fs::remove_all(out);
}
BENCHMARK(BM_PicturesNothingChanged)->Unit(benchmark::kMillisecond);

} // namespace
