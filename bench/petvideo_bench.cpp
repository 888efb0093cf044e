// The pet videos on the FFmpeg backend: how long a jump to a segment takes until its picture is
// there, whether ticking through the idle loop and the bone segment with the green key keeps
// up with the video's 23.976 frames a second, and the home's decode per frame against FFmpeg's
// own calls on the same file.
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/video/FfmpegDecoder.hpp"
#include "platform/video/FfmpegVideoPlayer.hpp"
#include "platform/video/VideoKey.hpp"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace pv = paw::petvideo;
using paw::platform::FfmpegVideoPlayer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Seconds per video frame, a hair above 1001 / 24000 = 0.04170833, so a frame number times this
// lands just past that frame's own time and not before it.
constexpr double kOnFrameTime = 0.0417084;
// Added to each segment's start, about 2.4 frames: a segment starting at frame 240 is sought at
// 10.01 + 0.1 = 10.11 s, which falls in frame 242.
const double kExtraTime = static_cast<double>(0.1f);

// Any number but 0 gives the second file. BM_SeekToEverySegment also uses the breed as an index
// into each row's frames, so a new Arg needs an entry there as well as a file here.
std::filesystem::path videoOf(int breed) {
    const std::filesystem::path assets(PAW_SOURCE_ASSETS);
    return breed == 0 ? assets / "Video" / "dummypackagemp4.mp4" : assets / "Served" / "shibainumain";
}

bool ready(FfmpegVideoPlayer& player) {
    if (!player.waitForFrame(20s)) return false;
    // A tick of zero seconds lets the player take up the waiting picture without moving its clock
    // on.
    player.tick(0);
    return true;
}

void counters(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Worked out from the queue's length at 4 bytes a pixel, not measured.
    state.counters["queue_bytes"] =
        static_cast<double>(paw::platform::FfmpegDecoder::kQueueLength * pv::width * pv::height * 4);
    // The peak of the whole process so far: it never falls, so benchmarks run earlier in the same
    // process count in it too.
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
            // One sample per segment, from before the seek until the picture has been taken up.
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    // With an even number of samples this is the upper of the middle two: of 4, the third
    // smallest.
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
            // Reset for each segment, so its first picture counts even if the number equals the
            // last one shown.
            int last = -1;
            while (player.time() < f.end * kOnFrameTime) {
                // The clock moves by 1/60 s however long the work took, so the loop runs as fast
                // as decoding and keying allow.
                player.tick(1.0 / 60);
                if (!ready(player)) return state.SkipWithError("the decoder did not catch up");
                // A picture lasts about 2.5 ticks; the ticks that bring no new one are not keyed
                // or counted again.
                if (player.currentFrame() == last || !player.rgba()) continue;
                last = player.currentFrame();
                // The key rewrites the pixels in place, so it works on a copy; the vector keeps
                // its memory from picture to picture.
                keyed.assign(player.rgba(), player.rgba() + static_cast<size_t>(pv::width) * pv::height * 4);
                paw::platform::keyGreen(keyed, pv::width, 0.25f);
                ++shown;
            }
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["frames_per_second"] = shown / seconds;
    // Over the video's own rate: 240 pictures a second give about 10.
    state.counters["times_real_time"] = shown / seconds / (24000.0 / 1001.0);
    counters(state);
}
BENCHMARK(BM_IdleAndBoneWithTheKey)->Unit(benchmark::kMillisecond)->Iterations(1);

// About 25 seconds of video at 23.976 frames a second.
constexpr int kDecodedFrames = 600;

// The home's decoder: its own thread decoding into RGBA with the green key, taken frame by frame.
double homeMsPerFrame(const std::filesystem::path& file) {
    paw::platform::FfmpegDecoder decoder(file);
    if (!decoder.waitForFrame(20s)) return -1;
    decoder.setKey(0.25f);
    decoder.seek(0);
    // Opening the file and waiting for the first picture are over by now, so neither is in the
    // average.
    const auto start = Clock::now();
    for (int n = 0; n < kDecodedFrames;) {
        // The time at which frame n is due, computed afresh from n so that rounding does not add
        // up: at 24000/1001, frame 48 is due at 2.002 s.
        const double clock = n * double(pv::frameRateDenominator) / pv::frameRateNumerator;
        std::optional<paw::platform::VideoFrame> frame = decoder.take(clock);
        if (!frame) {
            if (!decoder.waitForFrame(20s)) return -1;
            // Nothing was ready: n stays, and the same frame is asked for again.
            continue;
        }
        // The buffer is moved back to the decoder, so the frame's pixels must not be read after
        // this.
        decoder.recycle(std::move(frame->rgba));
        ++n;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kDecodedFrames;
}

// FFmpeg's own calls: read, decode and convert to RGBA, nothing else.
double ffmpegMsPerFrame(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return -1;
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(pv::width) * pv::height * 4);
    const auto start = Clock::now();
    int n = 0;
    // Stops at the frame limit or at the file's end, whichever comes first; the average below
    // divides by the frames really converted.
    while (n < kDecodedFrames && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(context, packet) >= 0)
            while (n < kDecodedFrames && avcodec_receive_frame(context, frame) == 0) {
                // Returns the same scaler while size and format stay the same, so its set-up is
                // paid once.
                scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                              static_cast<AVPixelFormat>(frame->format), frame->width,
                                              frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                uint8_t* planes[1] = {rgba.data()};
                // Rows are packed without padding, and the one buffer is sized for pv::width by
                // pv::height, which the file's pictures must fit.
                const int strides[1] = {frame->width * 4};
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
                ++n;
            }
        // Needed for packets of other streams too, since each read hands over a new reference.
        av_packet_unref(packet);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / n;
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return ms;
}

// Both decodes of the same breed's file in the same run, alternating, the best of each.
void BM_HomeDecodeAgainstFfmpeg(benchmark::State& state) {
    const std::filesystem::path file = videoOf(static_cast<int>(state.range(0)));
    // Higher than any real time, so the first round replaces both.
    double home = 1e9, own = 1e9;
    for (auto _ : state) {
        const double h = homeMsPerFrame(file), o = ffmpegMsPerFrame(file);
        // A negative time is how either function reports failure.
        if (h < 0 || o < 0) return state.SkipWithError("the pet video did not open (build the pawpetvideos target)");
        home = std::min(home, h);
        own = std::min(own, o);
    }
    state.counters["home_ms_per_frame"] = home;
    state.counters["ffmpeg_ms_per_frame"] = own;
    // At 3.0 ms against 2.5 this gives 1.2. The home's side also pays for the green key and the
    // hand-over between threads.
    state.counters["home_over_ffmpeg"] = home / own;
}
BENCHMARK(BM_HomeDecodeAgainstFfmpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
