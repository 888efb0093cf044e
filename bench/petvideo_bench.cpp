// The pet videos on the FFmpeg backend: how long a jump to a segment takes until its picture is
// there, and whether ticking through the idle loop and the bone segment with the green key keeps
// up with the video's 23.976 frames a second.
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/video/FfmpegDecoder.hpp"
#include "platform/video/FfmpegVideoPlayer.hpp"
#include "platform/video/VideoKey.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

namespace pv = paw::petvideo;
using paw::platform::FfmpegVideoPlayer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kOnFrameTime = 0.0417084;
const double kExtraTime = static_cast<double>(0.1f);

std::filesystem::path videoOf(int breed) {
    const std::filesystem::path assets(PAW_SOURCE_ASSETS);
    return breed == 0 ? assets / "Video" / "dummypackagemp4.mp4" : assets / "Served" / "shibainumain";
}

bool ready(FfmpegVideoPlayer& player) {
    if (!player.waitForFrame(20s)) return false;
    player.tick(0);
    return true;
}

void counters(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["queue_bytes"] =
        static_cast<double>(paw::platform::FfmpegDecoder::kQueueLength * pv::width * pv::height * 4);
    state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

void BM_SeekToEverySegment(benchmark::State& state) {
    const int breed = static_cast<int>(state.range(0));
    FfmpegVideoPlayer player(videoOf(breed));
    if (!ready(player))
        return state.SkipWithError("the pet video did not open (build the pawpetvideos target)");
    std::vector<double> ms;
    for (auto _ : state) {
        for (const pv::SegmentRow& row : pv::segments) {
            const auto start = Clock::now();
            player.seek(row.frames[static_cast<size_t>(breed)].start * kOnFrameTime + kExtraTime);
            if (!ready(player)) return state.SkipWithError("the decoder did not catch up");
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    counters(state);
}
BENCHMARK(BM_SeekToEverySegment)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1/60 s ticks, each waiting for its picture and keying every new one as the window would.
void BM_IdleAndBoneWithTheKey(benchmark::State& state) {
    FfmpegVideoPlayer player(videoOf(0), {.autoplay = true});
    if (!ready(player))
        return state.SkipWithError("the pet video did not open (build the pawpetvideos target)");
    std::vector<uint8_t> keyed;
    int shown = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (pv::SegmentId id : {pv::SegmentId::mainloop, pv::SegmentId::bone}) {
            const pv::FramePair f = pv::frames(id, 0);
            player.seek(f.start * kOnFrameTime + kExtraTime);
            int last = -1;
            while (player.time() < f.end * kOnFrameTime) {
                player.tick(1.0 / 60);
                if (!ready(player)) return state.SkipWithError("the decoder did not catch up");
                if (player.currentFrame() == last || !player.rgba()) continue;
                last = player.currentFrame();
                keyed.assign(player.rgba(), player.rgba() + static_cast<size_t>(pv::width) * pv::height * 4);
                paw::platform::keyGreen(keyed, 0.25f);
                ++shown;
            }
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["frames_per_second"] = shown / seconds;
    state.counters["times_real_time"] = shown / seconds / (24000.0 / 1001.0);
    counters(state);
}
BENCHMARK(BM_IdleAndBoneWithTheKey)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
