#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace paw::test {

// An HTTP server on 127.0.0.1 serving one body at any path, for the download tests. It can stall
// after a number of bytes until released, or drop the connection there. It listens once built.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>/".
    std::string baseAddress() const;
    // The next response stops after that many bytes and waits for release().
    void stallAt(std::size_t bytes);
    // The next response drops the connection after that many bytes.
    void failAt(std::size_t bytes);
    void release();
    int requests() const;
    std::string lastPath() const;

private:
    std::string body_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_ = false;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::optional<std::size_t> stallAt_, failAt_;
    bool release_ = false;
    int requests_ = 0;
    std::string lastPath_;
};

} // namespace paw::test
