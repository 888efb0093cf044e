/*
 * Reads one video stream through FFmpeg: open picks the stream and its timing, nextFrame decodes
 * the next picture into frame_ and returns its time, and convert turns that picture into RGBA.
 * Splitting the last two lets a caller skip a picture without paying for its conversion, but
 * convert must come before the next nextFrame or seek. Times are seconds from the stream's start.
 * Nothing here locks, so one thread at a time may use it.
 */
#include "platform/video/FfmpegStream.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

namespace paw::platform {
namespace {

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// libavformat polls this during blocking work; a nonzero result makes it give up, so a slow open
// or read can be cut short.
int interrupted(void* abort) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

// When a file names no rate at all; any positive rate keeps frame numbers defined.
constexpr double kFallbackFrameRate = 25;

} // namespace

FfmpegStream::FfmpegStream() : frame_(av_frame_alloc()), packet_(av_packet_alloc()) {}

FfmpegStream::~FfmpegStream() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

std::string FfmpegStream::open(const std::filesystem::path& file, const std::atomic<bool>& abort) {
    format_ = avformat_alloc_context();
    // Only the address is kept, so the flag must outlive this stream.
    format_->interrupt_callback = {&interrupted, const_cast<std::atomic<bool>*>(&abort)};
    // On failure avformat_open_input frees the context and clears the pointer.
    if (int r = avformat_open_input(&format_, file.c_str(), nullptr, nullptr); r < 0) return errorText(r);
    if (int r = avformat_find_stream_info(format_, nullptr); r < 0) return errorText(r);
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0)
        return stream_ == AVERROR_DECODER_NOT_FOUND ? "no decoder for its video" : "no video in it";
    AVStream* stream = format_->streams[stream_];
    // A damaged header can claim any size; each queued frame would take width * height * 4 bytes.
    if (const AVCodecParameters* p = stream->codecpar; p->width > kMaxSide || p->height > kMaxSide)
        return fmt::format("its picture is {}x{}, more than {} a side", p->width, p->height, kMaxSide);
    codec_ = avcodec_alloc_context3(decoder);
    if (int r = avcodec_parameters_to_context(codec_, stream->codecpar); r < 0) return errorText(r);
    if (int r = avcodec_open2(codec_, decoder, nullptr); r < 0) return errorText(r);

    timeBase_ = av_q2d(stream->time_base);
    startPts_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // The stream counts its duration in its own time base, the container in AV_TIME_BASE units.
    if (stream->duration != AV_NOPTS_VALUE)
        length_ = static_cast<double>(stream->duration) * timeBase_;
    else if (format_->duration != AV_NOPTS_VALUE)
        length_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
    const AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
    frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kFallbackFrameRate;
    return {};
}

void FfmpegStream::seek(double seconds) {
    // With a time base of 1/90000 and a start of 9000, 2 s becomes 189000. The backward flag aims
    // for a keyframe at or before that, so the pictures that follow can be earlier than `seconds`.
    const auto target = startPts_ + static_cast<long long>(std::llround(seconds / timeBase_));
    if (int r = av_seek_frame(format_, stream_, target, AVSEEK_FLAG_BACKWARD); r < 0)
        spdlog::warn("FfmpegStream.seek: to {:.3f} s failed: {}", seconds, errorText(r));
    // Discards pictures held from the old position, and lets a decoder already drained at the end
    // of the file accept packets again.
    avcodec_flush_buffers(codec_);
    lastTime_ = seconds;
}

std::optional<double> FfmpegStream::nextFrame() {
    for (;;) {
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) return lastTime_ = timeOf(*frame_);
        // EAGAIN means the decoder needs more packets, which the rest of the loop supplies; one
        // packet need not yield one picture.
        if (received != AVERROR(EAGAIN)) return std::nullopt; // drained, or the decoder gave up
        if (av_read_frame(format_, packet_) < 0) {
            // End of the file (or unreadable from here on): let the decoder give out what it holds.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) {
            const int sent = avcodec_send_packet(codec_, packet_);
            // A damaged packet costs its picture, not the video.
            if (sent < 0 && !std::exchange(toldDecodeError_, true))
                spdlog::warn("FfmpegStream.nextFrame: skipping undecodable data: {}", errorText(sent));
        }
        av_packet_unref(packet_);
    }
}

void FfmpegStream::convert(VideoFrame& out) {
    // Checked again because the picture size can change in mid-stream, after open has tested the
    // header's.
    if (frame_->width > kMaxSide || frame_->height > kMaxSide) {
        out.width = out.height = 0;
        out.rgba.clear();
        return;
    }
    out.width = frame_->width;
    out.height = frame_->height;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // The context is reused while size and pixel format stay the same. Input and output sizes are
    // equal, so only the format changes.
    scaler_ =
        sws_getCachedContext(scaler_, out.width, out.height, static_cast<AVPixelFormat>(frame_->format),
                             out.width, out.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return; // a pixel format swscale cannot read: the picture stays black
    uint8_t* planes[1] = {out.rgba.data()};
    const int strides[1] = {out.width * 4};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, out.height, planes, strides);
}

double FfmpegStream::timeOf(const AVFrame& frame) {
    const long long pts =
        frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    // Without a timestamp the picture is placed one frame after the last: at 25 a second, 2.00 is
    // followed by 2.04.
    if (pts == AV_NOPTS_VALUE) return lastTime_ + 1.0 / frameRate_;
    return static_cast<double>(pts - startPts_) * timeBase_;
}

} // namespace paw::platform
