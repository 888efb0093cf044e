#pragma once

#include "platform/video/FfmpegDecoder.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <chrono>
#include <filesystem>
#include <optional>

namespace paw::platform {

// Plays a video file through FFmpeg. Decoding runs on the decoder's thread; tick hands over the
// frame due at the player's time. A missing or unreadable file ends in the Error event.
class FfmpegVideoPlayer final : public VideoPlayer {
public:
    explicit FfmpegVideoPlayer(std::filesystem::path file, const VideoOptions& options = {});

    int currentFrame() const override;
    int width() const override { return shown_.width; }
    int height() const override { return shown_.height; }
    const uint8_t* rgba() const override { return shown_.rgba.empty() ? nullptr : shown_.rgba.data(); }
    float keyedAt() const override { return shown_.rgba.empty() ? -1 : shown_.keyedAt; }
    void requestKey(float threshold) override { decoder_.setKey(threshold); }
    // Time of the picture on show, -1 before the first.
    double frameTime() const { return shown_.time; }

    // Blocks until the next tick can show the frame due at the player's time (or the decoder has
    // failed or ended); false on timeout. Tests use it instead of waiting on the wall clock.
    bool waitForFrame(std::chrono::milliseconds timeout) { return decoder_.waitForFrame(timeout); }

protected:
    void prepare() override;
    void seekTo(double seconds) override { decoder_.seek(seconds); }
    void present() override;

private:
    // Fixed-frame runs: until the decoder has the frame due at the clock (none: the last one asked).
    void waitForDue(std::optional<double> clock);

    std::filesystem::path file_;
    FfmpegDecoder decoder_;
    VideoFrame shown_;
    bool waitsForFrames_;
};

} // namespace paw::platform
