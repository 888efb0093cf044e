/*
 * Keeps a video's time and turns what a backend reports into events. tick drives it: prepare runs
 * until the backend answers through prepared or failed, then advance moves the time and present
 * shows the picture due, reported back through frameShown. A failure is final, as play, seek and
 * tick return at once after it.
 */
#include "platform/video/VideoPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paw::platform {

VideoPlayer::VideoPlayer(const VideoOptions& options)
    : playing_(options.autoplay), loop_(options.loop), frameEvents_(options.frameEvents) {}

void VideoPlayer::play() {
    if (failed_) return;
    if (prepared_ && length_ > 0 && time_ >= length_) seek(0);
    playing_ = true;
}

void VideoPlayer::pause() {
    playing_ = false;
}

void VideoPlayer::seek(double seconds) {
    if (failed_) return;
    time_ = std::max(seconds, 0.0);
    if (prepared_ && length_ > 0) time_ = std::min(time_, length_);
    seekPending_ = true;
    seekTo(time_);
}

void VideoPlayer::setFrame(int frame) {
    if (!prepared_) {
        pendingFrame_ = frame;
        return;
    }
    seek(frame / frameRate_);
}

int VideoPlayer::frame() const {
    // The small bias keeps a time computed as n / rate on frame n despite rounding.
    return static_cast<int>(std::floor(time_ * frameRate_ + 1e-9));
}

void VideoPlayer::tick(double scaledDeltaSeconds) {
    if (failed_) return;
    if (!prepared_) {
        // The frame that prepares does not move time: playback starts on the next.
        prepare();
        if (!prepared_) return;
    } else if (playing_ && scaledDeltaSeconds > 0) {
        advance(scaledDeltaSeconds);
    }
    present();
}

void VideoPlayer::prepared(double length, double frameRate) {
    length_ = std::max(length, 0.0);
    frameRate_ = frameRate;
    prepared_ = true;
    // An early seek went to the backend without an upper bound, so clamping time_ alone would
    // leave the backend at the old target.
    if (length_ > 0 && time_ > length_) seek(length_);
    if (pendingFrame_ >= 0 && frameRate_ > 0) seek(std::exchange(pendingFrame_, -1) / frameRate_);
    emit(VideoEvent::Kind::Prepared);
}

void VideoPlayer::failed(VideoError error, std::string message) {
    failed_ = true;
    error_ = error;
    playing_ = false;
    emit(VideoEvent::Kind::Error, std::move(message), error);
}

void VideoPlayer::frameShown(int frame) {
    if (!std::exchange(firstFrameShown_, true)) emit(VideoEvent::Kind::FirstFrameReady);
    if (!frameEvents_) return;
    if (std::exchange(seekPending_, false)) emit(VideoEvent::Kind::SeekCompleted);
    if (std::exchange(shownFrame_, frame) == frame) return;
    VideoEvent ready{VideoEvent::Kind::FrameReady, {}};
    ready.frame = frame;
    events.emit(ready);
}

void VideoPlayer::advance(double seconds) {
    time_ += seconds;
    if (length_ <= 0 || time_ < length_) return;
    if (loop_) {
        time_ = std::fmod(time_, length_);
        // seekTo rather than seek, so seekPending_ stays as it was and a loop raises no
        // SeekCompleted of its own. With length 10, a time of 10.2 wraps to 0.2.
        seekTo(time_);
    } else {
        time_ = length_;
        playing_ = false;
    }
    // Raised once time_ and playing_ are settled, so a listener that calls play on a stopped
    // player restarts it from 0, and present in this same tick already uses that time.
    emit(VideoEvent::Kind::EndReached);
}

void VideoPlayer::emit(VideoEvent::Kind kind, std::string message, VideoError error) {
    events.emit(VideoEvent{kind, std::move(message), error});
}

} // namespace paw::platform
