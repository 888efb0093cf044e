#pragma once

#include "platform/window/FramePixels.hpp"
#include "platform/window/Screenshot.hpp"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace paw::platform {

// Writes pictures to files on a thread of its own: a photo's PNG takes several frames to encode,
// and its frame's conversion to RGBA most of one, which the game thread must not wait for. What is
// queued is written before the writer goes.
class PictureWriter {
public:
    using Encoder = std::function<bool(const Screenshot&, const std::filesystem::path&)>;
    // Called on the writer's thread with whether the file was written.
    using Done = std::function<void(bool written)>;

    explicit PictureWriter(Encoder encoder = &PictureWriter::png);
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    void write(Screenshot picture, std::filesystem::path file, Done done = {});
    // The picture of a frame read back, handed to `ready` (on the writer's thread) once made, then
    // written to `file` unless that is empty.
    using Ready = std::function<void(std::optional<Screenshot>)>;
    void write(FramePixels frame, std::filesystem::path file, Ready ready);
    // For the writes that follow (a slow stand-in in the tests).
    void setEncoder(Encoder encoder);
    // Scripted runs and tests play frames as fast as they can, so a write must be done by the next
    // frame for a run to go the same way each time: there each write runs in the call.
    void setInline(bool on) { inline_ = on; }
    // A file queued or being written: a name chosen now must not take it.
    bool pending(const std::filesystem::path& file) const;
    // Waits until everything queued is written.
    void finish();

    static bool png(const Screenshot& picture, const std::filesystem::path& file) { return picture.savePng(file); }

private:
    struct Job {
        std::function<std::optional<Screenshot>()> picture;
        std::filesystem::path file;
        Done done;
    };
    void queue(Job job);
    // Makes the job's picture and writes it with that encoder.
    static void work(Job& job, const Encoder& encoder);
    void run(const std::stop_token& stop);

    Encoder encoder_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool inline_ = false;
    std::filesystem::path writing_;
    std::jthread thread_; // last: it stops and joins before the queue goes
};

} // namespace paw::platform
