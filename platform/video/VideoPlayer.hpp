#pragma once

#include "engine/objects/Signal.hpp"
#include "engine/ui/VideoFrameSource.hpp"
#include "platform/video/VideoEvent.hpp"

#include <string>

namespace paw::platform {

struct VideoOptions {
    bool autoplay = false;
    bool loop = false;
    // Also raise SeekCompleted and FrameReady, for the players that count in frames.
    bool frameEvents = false;
    // Each tick waits for the decoder to have the frame due (fixed-frame runs).
    bool waitForFrames = false;
};

// A video on the game's clock: time moves only in tick, by the delta its owner passes (the
// engine's scaled time, so a paused game or time scale 0 holds the video), never by a wall clock.
//
// The timeline is the same for every backend and lives here: play and seek may come before the
// player is prepared and take effect once it is; until then time stays 0 (or an early seek's
// target) and the length is unknown. After seek(t) returns, time() is t (within 0..length) at
// once, so per-frame checks against segment bounds never see the time from before the jump; the
// backend shows the first frame at or after t as soon as it has it.
//
// Events are raised inside tick on the caller's thread; a listener must not destroy the player.
class VideoPlayer : public engine::VideoFrameSource {
public:
    ~VideoPlayer() override = default;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Playing at the end starts again from the beginning.
    void play();
    void pause();
    // True from play until pause or the end, also while still preparing.
    bool isPlaying() const { return playing_; }
    void seek(double seconds);
    // The players that count in frames: a seek to the frame's own time (before the player is
    // prepared, to that frame once its rate is known). Both backends step and set times once prepared.
    void setFrame(int frame);
    bool canStep() const { return prepared_; }
    bool canSetTime() const { return prepared_; }
    void setLooping(bool loop) { loop_ = loop; }
    bool isLooping() const { return loop_; }

    double time() const { return time_; }
    // The frame the time is on, at the video's own rate.
    int frame() const;
    double frameRate() const { return frameRate_; }
    double length() const { return length_; }
    bool isPrepared() const { return prepared_; }
    // None until the Error event.
    VideoError error() const { return error_; }

    void tick(double scaledDeltaSeconds);

    engine::Signal<const VideoEvent&> events;

protected:
    explicit VideoPlayer(const VideoOptions& options);

    // Called by tick until the player is prepared or has failed; calls prepared() or failed().
    virtual void prepare() = 0;
    // The time jumped (seek or loop); called with the clamped target.
    virtual void seekTo(double /*seconds*/) {}
    // Called at the end of every tick once prepared: show the frame due at time().
    virtual void present() = 0;

    void prepared(double length, double frameRate);
    void failed(VideoError error, std::string message);
    // A picture is on show: FirstFrameReady the first time; with frame events also SeekCompleted
    // for the first after a seek and FrameReady when its number changed.
    void frameShown(int frame);

private:
    void advance(double seconds);
    void emit(VideoEvent::Kind kind, std::string message = {}, VideoError error = VideoError::None);

    double time_ = 0;
    double length_ = 0;
    double frameRate_ = 0;
    bool playing_;
    bool loop_;
    bool frameEvents_;
    bool prepared_ = false;
    bool failed_ = false;
    VideoError error_ = VideoError::None;
    bool firstFrameShown_ = false;
    bool seekPending_ = false;
    int shownFrame_ = -1;
    int pendingFrame_ = -1;
};

} // namespace paw::platform
