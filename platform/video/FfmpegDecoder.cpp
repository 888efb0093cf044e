/*
 * Runs a worker thread that fills a short frame queue, and the calls that empty it from the game's
 * side; one mutex and one condition variable join the two. The worker opens the file, then loops:
 * wait for room or a seek, decode a picture, drop it if unwanted, convert and key it, queue it.
 * The slow stream work runs without the lock, so a picture is checked against serial_ before it is
 * queued. Pixel buffers travel from the spare list through the queue to the caller, and return by
 * recycle.
 */
#include "platform/video/FfmpegDecoder.hpp"

#include "platform/video/FfmpegStream.hpp"
#include "platform/video/VideoKey.hpp"

#include <exception>
#include <string>
#include <utility>

namespace paw::platform {
namespace {

// Far below a frame: absorbs the rounding between n / rate and the stream's own timestamps.
constexpr double kEpsilon = 1e-6;

} // namespace

FfmpegDecoder::FfmpegDecoder(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { run(); }) {}

FfmpegDecoder::~FfmpegDecoder() {
    {
        // Set under the lock so the worker cannot miss the wake-up between testing its condition
        // and falling asleep. Being atomic, it also reaches the stream's file access, which reads
        // it without the lock.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

FfmpegDecoder::State FfmpegDecoder::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::string FfmpegDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

VideoError FfmpegDecoder::errorCode() const {
    std::lock_guard lock(mutex_);
    return errorCode_;
}

double FfmpegDecoder::length() const {
    std::lock_guard lock(mutex_);
    return length_;
}

double FfmpegDecoder::frameRate() const {
    std::lock_guard lock(mutex_);
    return frameRate_;
}

void FfmpegDecoder::seek(double seconds) {
    {
        std::lock_guard lock(mutex_);
        target_ = clock_ = seconds;
        seekPending_ = true;
        takenSinceSeek_ = false;
        ended_ = false;
        for (VideoFrame& f : queue_)
            putBack(std::move(f.rgba));
        queue_.clear();
        // The worker may be decoding or converting a picture from the old position right now; the
        // changed number makes it drop that picture.
        ++serial_;
    }
    changed_.notify_all();
}

std::optional<VideoFrame> FfmpegDecoder::take(double clock) {
    std::optional<VideoFrame> due;
    {
        std::lock_guard lock(mutex_);
        clock_ = clock;
        // After a seek to 1.01 at 25 frames a second the first frame is the one at 1.04: it is
        // handed out although the clock has not reached it.
        if (!takenSinceSeek_ && !queue_.empty()) {
            due = std::move(queue_.front());
            queue_.pop_front();
            takenSinceSeek_ = true;
        }
        // With 0.00, 0.04 and 0.08 queued and the clock at 0.05, 0.04 replaces 0.00, whose buffer
        // goes back to the spares, and 0.08 stays.
        while (!queue_.empty() && queue_.front().time <= clock + kEpsilon) {
            if (due) putBack(std::move(due->rgba));
            due = std::move(queue_.front());
            queue_.pop_front();
        }
    }
    if (due) changed_.notify_all();
    return due;
}

void FfmpegDecoder::setKey(float threshold) {
    std::lock_guard lock(mutex_);
    key_ = threshold;
}

void FfmpegDecoder::recycle(std::vector<std::uint8_t> rgba) {
    std::lock_guard lock(mutex_);
    putBack(std::move(rgba));
}

void FfmpegDecoder::putBack(std::vector<std::uint8_t> rgba) {
    // Every queued frame, the one on show and one being filled: more would only hold memory.
    if (!rgba.empty() && spare_.size() < kQueueLength + 2) spare_.push_back(std::move(rgba));
}

bool FfmpegDecoder::waitForFrame(std::chrono::milliseconds timeout, std::optional<double> clock) {
    std::unique_lock lock(mutex_);
    if (clock) clock_ = *clock;
    return changed_.wait_for(lock, timeout, [&] {
        if (state_ == State::Failed) return true;
        if (state_ == State::Opening || seekPending_) return false;
        // The newest queued frame must last beyond the clock, or a later one is still to come. The
        // division is sound because decode sets the rate before the state leaves Opening.
        return ended_ || (!queue_.empty() && queue_.back().time + 1.0 / frameRate_ > clock_ + kEpsilon);
    });
}

bool FfmpegDecoder::wanted(double time) const {
    // A frame lasts 1 / rate: at 25 a second with the clock at 0.10, the frame at 0.04 is over by
    // 0.08 and is skipped, while the one at 0.08 lasts until 0.12 and is kept. Call with the lock
    // held.
    return time >= target_ - kEpsilon && time + 1.0 / frameRate_ > clock_ + kEpsilon;
}

void FfmpegDecoder::fail(VideoError code, std::string why) {
    {
        std::lock_guard lock(mutex_);
        state_ = State::Failed;
        errorCode_ = code;
        error_ = std::move(why);
    }
    changed_.notify_all();
}

void FfmpegDecoder::run() {
    // Nothing may leave the thread (that would end the game): an out-of-memory or any other
    // failure while decoding ends this video with an error instead.
    try {
        decode();
    } catch (const std::exception& e) {
        fail(VideoError::DecodeFailed, std::string("decoding stopped: ") + e.what());
    } catch (...) {
        fail(VideoError::DecodeFailed, "decoding stopped");
    }
}

void FfmpegDecoder::decode() {
    FfmpegStream stream;
    if (auto why = stream.open(file_, stop_); !why.empty())
        return fail(VideoError::LoadFailed, std::move(why));
    std::unique_lock lock(mutex_);
    length_ = stream.length();
    frameRate_ = stream.frameRate();
    for (;;) {
        // After the end of the stream the worker sleeps here until a seek clears ended_ or the
        // destructor stops it.
        changed_.wait(lock,
                      [&] { return stop_ || seekPending_ || (!ended_ && queue_.size() < kQueueLength); });
        if (stop_) return;
        const auto serial = serial_;
        if (std::exchange(seekPending_, false)) {
            // Copied because target_ may change once unlocked; a seek arriving meanwhile sets
            // seekPending_ again and is served on the next round.
            const double target = target_;
            lock.unlock();
            stream.seek(target);
            lock.lock();
            continue;
        }
        lock.unlock();
        const auto time = stream.nextFrame();
        lock.lock();
        if (state_ == State::Opening) {
            if (!time) {
                // fail takes the same mutex, which cannot be locked twice by one thread.
                lock.unlock();
                return fail(VideoError::DecodeFailed, "no picture could be decoded");
            }
            state_ = State::Ready;
            changed_.notify_all();
        }
        if (serial != serial_) continue; // a seek came in meanwhile
        if (!time) {
            ended_ = true;
            changed_.notify_all();
            continue;
        }
        if (!wanted(*time)) continue;
        VideoFrame frame;
        frame.time = *time;
        frame.keyedAt = key_;
        if (!spare_.empty()) {
            frame.rgba = std::move(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();
        stream.convert(frame);
        if (frame.keyedAt >= 0) keyGreen(frame.rgba, frame.width, frame.keyedAt);
        lock.lock();
        if (serial != serial_) {
            putBack(std::move(frame.rgba));
            continue;
        }
        queue_.push_back(std::move(frame));
        changed_.notify_all();
    }
}

} // namespace paw::platform
