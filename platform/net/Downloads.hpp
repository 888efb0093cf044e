#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paw::platform {

// One file transfer on its own worker thread. The file is written under a temporary name beside
// the target and renamed into place only once complete; a failed or cancelled transfer leaves
// neither file behind.
class FileTransfer {
public:
    enum class Status { Running, Ok, Failed, Cancelled };
    // Called on the worker thread: bytes so far and the total (0 while unknown).
    using Progress = std::function<void(std::int64_t bytes, std::int64_t total)>;
    // Called once on the worker thread when the transfer has ended, after the file is in place.
    using Done = std::function<void(Status status)>;

    struct Request {
        std::string url;
        std::filesystem::path target;
        // A larger body (announced or received) fails the transfer.
        std::int64_t maxBytes = 0;
        Progress onProgress;
        Done onDone;
    };

    explicit FileTransfer(Request request);
    ~FileTransfer();
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    Status status() const { return status_.load(); }
    std::int64_t bytes() const { return bytes_.load(); }
    std::int64_t total() const { return total_.load(); }
    // Asks the transfer to stop; it ends as Cancelled unless it had already ended.
    void cancel() { cancelled_.store(true); }
    // Waits for the worker thread (the game's quit and the tests).
    void join();

    static std::filesystem::path partialPath(const std::filesystem::path& target);

private:
    void run();
    Status transfer();

    Request request_;
    std::atomic<Status> status_{Status::Running};
    std::atomic<std::int64_t> bytes_{0};
    std::atomic<std::int64_t> total_{0};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;

    friend struct CurlCallbacks;
};

// The device's downloads (libcurl, http and https only). Every transfer still running when the
// service goes (the game quits) is cancelled and waited for.
class Downloads {
public:
    Downloads();
    ~Downloads();
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    std::shared_ptr<FileTransfer> download(FileTransfer::Request request);
    void cancelAll();

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<FileTransfer>> transfers_;
};

} // namespace paw::platform
