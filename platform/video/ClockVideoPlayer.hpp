#pragma once

#include "platform/video/VideoPlayer.hpp"

#include <string>

namespace paw::platform {

// How a clock-driven player behaves: what the video would be, and when (or whether) it gets ready.
struct ClockVideoSettings {
    double length = 0;
    double frameRate = 24000.0 / 1001.0;
    // Prepared on this tick after opening (the first tick at the earliest, never inside the open).
    int prepareAfterTicks = 1;
    bool neverPrepares = false;
    // Not empty: on that tick the player fails with this message instead of getting ready.
    std::string error;
    VideoError errorCode = VideoError::LoadFailed;
};

// A video without pictures: the timeline and events of a real player on the game's clock. Stands
// in where a video file is missing, and lets tests decide when a video gets ready or fails.
class ClockVideoPlayer final : public VideoPlayer {
public:
    explicit ClockVideoPlayer(ClockVideoSettings settings, const VideoOptions& options = {});

    int currentFrame() const override { return isPrepared() ? frame() : -1; }
    int width() const override { return 0; }
    int height() const override { return 0; }
    const uint8_t* rgba() const override { return nullptr; }

protected:
    void prepare() override;
    void present() override { frameShown(frame()); }

private:
    ClockVideoSettings settings_;
    int ticks_ = 0;
};

} // namespace paw::platform
