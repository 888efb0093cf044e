#pragma once

#include "cloud/server/ChangeFeed.hpp"
#include "cloud/server/Socket.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace paw::cloud {

// Every connection of a process starts here, on one thread with epoll, plain or TLS (its handshake
// made here too). One whose first request is "GET /changes" stays here as an open feed: a few
// hundred bytes and no thread, however long it stays open. Any other connection is handed, with
// what was read of it, to `serve` at once.
class FeedLoop {
public:
    static constexpr std::size_t kMaxHead = 8 * 1024;
    static constexpr std::size_t kMaxPending = 1024 * 1024;
    static constexpr std::chrono::seconds kHeadSeconds{10};
    static constexpr std::chrono::seconds kQuietSeconds{1};

    // Whether a feed may open, decided on a worker thread: the status to answer (200 opens it),
    // whose changes it shows (none: only that something changed, without a path), and what it
    // missed before the loop's own entries take over.
    struct Opened {
        int status = 401;
        std::string error;
        std::optional<std::string> uid;
        bool pathless = false;
        std::vector<Change> backlog;
        // The log no longer holds what it missed: it is told to read again from `reached`.
        bool reset = false;
        std::int64_t reached = 0;
    };
    using Open = std::function<Opened(const std::string& token, std::int64_t after)>;
    using Serve = std::function<void(Socket socket, std::string alreadyRead)>;
    using Work = std::function<void(std::function<void()>)>;
    // Whether the feed of `uid` shows the change.
    using Shows = std::function<bool(const std::optional<std::string>& uid, const Change& c)>;

    // What a feed's request head asks: the sequence it has read to, and its session.
    struct Head {
        std::int64_t after = 0;
        bool afterOk = false;
        std::string token;
    };
    // A change as a server-sent event, and the event that tells a reader to read its nodes again,
    // then follow on from `seq`.
    static std::string sseOf(const Change& c);
    static std::string resetEvent(std::int64_t seq);
    // The head up to its blank line; any bytes.
    static Head parseHead(const std::string& head);

    FeedLoop(ChangeFeed& feed, Open open, Serve serve, Work work, Shows shows);
    ~FeedLoop();
    FeedLoop(const FeedLoop&) = delete;
    FeedLoop& operator=(const FeedLoop&) = delete;

    // Whether a connection whose first bytes are these may be asking for a feed.
    static bool mayBeFeed(std::string_view start);

    // A connection just accepted or back from a worker (non-blocking), with what was read of its
    // next request; the loop owns it from now on.
    void add(Socket socket, std::string alreadyRead = {});
    void stop();
    std::size_t openFeeds();

private:
    struct Connection;
    void run();
    void wake();
    void readHead(Connection& c);
    void opened(int fd, Opened result);
    void pump();
    bool flush(Connection& c);
    // Asks for writability while bytes wait to go or TLS waits to write.
    void watch(Connection& c);
    void close(int fd);

    ChangeFeed& feed_;
    Open open_;
    Serve serve_;
    Work work_;
    Shows shows_;
    int epoll_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> feeds_{0};

    std::mutex inboxMutex_;
    std::vector<std::pair<Socket, std::string>> accepted_;
    std::vector<std::pair<int, Opened>> decided_;

    std::map<int, Connection> connections_;
    std::int64_t last_ = -1;
    std::thread thread_;
};

} // namespace paw::cloud
