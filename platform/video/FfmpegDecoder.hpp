#pragma once

#include "platform/video/VideoEvent.hpp"
#include "platform/video/VideoFrame.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace paw::platform {

// Decodes one video file on its own thread into a short queue of RGBA frames that the game thread
// takes as they fall due. Frames that could never be shown (before a seek target, or already
// overtaken by the clock) are skipped without converting them.
class FfmpegDecoder {
public:
    enum class State { Opening, Ready, Failed };
    static constexpr size_t kQueueLength = 4;

    explicit FfmpegDecoder(std::filesystem::path file);
    // Stops and joins the thread.
    ~FfmpegDecoder();
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    // Ready once the file is open and its first picture decoded; Failed if either could not be.
    State state() const;
    std::string error() const;
    VideoError errorCode() const;
    double length() const;
    double frameRate() const;

    // Drops what is queued; the next frame taken is the first at or after `seconds`.
    void seek(double seconds);
    // The newest queued frame due at `clock` (the first after a seek or the open is due at once);
    // nullopt when nothing new is due.
    std::optional<VideoFrame> take(double clock);
    // Hands back the buffer of a frame that is no longer shown, for a later frame to fill.
    void recycle(std::vector<std::uint8_t> rgba);
    // The green key for the frames decoded from now on (negative: none).
    void setKey(float threshold);
    // Blocks until the frame due at the clock (by default the one last passed to take or seek) is
    // queued, the stream has ended or failed, or the timeout passes (false). For tests and
    // fixed-frame runs: a game on the wall clock never waits.
    bool waitForFrame(std::chrono::milliseconds timeout, std::optional<double> clock = std::nullopt);

private:
    void run();
    void decode();
    void putBack(std::vector<std::uint8_t> rgba); // with the lock held
    bool wanted(double time) const;
    void fail(VideoError code, std::string why);

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<VideoFrame> queue_;
    std::vector<std::vector<std::uint8_t>> spare_; // buffers to fill again, so frames cost no allocation
    State state_ = State::Opening;
    std::string error_;
    VideoError errorCode_ = VideoError::None;
    double length_ = 0;
    double frameRate_ = 0;
    double clock_ = 0;
    double target_ = 0;
    float key_ = -1;
    bool seekPending_ = false;
    bool takenSinceSeek_ = false;
    bool ended_ = false;
    unsigned long serial_ = 0; // counts seeks, so frames decoded for an old target are dropped
    std::atomic<bool> stop_ = false;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace paw::platform
