#pragma once

#include "platform/video/VideoFrame.hpp"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace paw::platform {

// The video stream of one file, through libavformat, libavcodec and libswscale. Used by one thread.
class FfmpegStream {
public:
    FfmpegStream();
    ~FfmpegStream();
    FfmpegStream(const FfmpegStream&) = delete;
    FfmpegStream& operator=(const FfmpegStream&) = delete;

    // Pictures larger than this a side are refused: no game video comes near it.
    static constexpr int kMaxSide = 4096;

    // Empty on success, otherwise why the file cannot be played. The container is found by content,
    // so a name without an extension works. `abort` cuts a slow open short.
    std::string open(const std::filesystem::path& file, const std::atomic<bool>& abort);

    double length() const { return length_; }
    double frameRate() const { return frameRate_; }

    // To the key frame at or before `seconds`; the frames after come from nextFrame.
    void seek(double seconds);
    // Decodes up to the next picture and gives its time; nullopt at the end of the stream.
    std::optional<double> nextFrame();
    // The picture nextFrame last decoded, into `out`'s buffer (reused when it has the size already).
    // A picture past kMaxSide mid-stream leaves `out` empty.
    void convert(VideoFrame& out);

private:
    double timeOf(const AVFrame& frame);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    long long startPts_ = 0;
    double length_ = 0;
    double frameRate_ = 0;
    double lastTime_ = 0;
    bool toldDecodeError_ = false;
};

} // namespace paw::platform
