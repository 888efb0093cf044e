#pragma once

#include "cloud/server/ChangeFeed.hpp"
#include "cloud/server/ChangeNumbering.hpp"
#include "cloud/server/FeedLoop.hpp"
#include "cloud/server/ServerSettings.hpp"
#include "cloud/server/TlsContext.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
class TaskQueue;
class Request;
class Response;
} // namespace httplib

namespace paw::cloud {

class CloudCore;
class PostgresStore;

// The core served over HTTP/JSON to players on many computers. It keeps nothing a request needs
// between requests (sessions, request results and call counts live in the database), so any number
// of processes serve one database behind any load balancer; each holds only its open streams.
class CloudServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 512 * 1024;
    static constexpr int kRequestSeconds = 10;
    static constexpr int kThreads = 256;
    static constexpr int kConnections = 16;
    // Admin calls carry the key from the file the settings name in this header.
    static constexpr const char* kAdminKeyHeader = "X-Admin-Key";

    explicit CloudServer(ServerSettings settings);
    ~CloudServer();
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Opens the database (making or migrating its schema) and binds the address; false, and logged,
    // when either fails. Then `run` serves until `stop`.
    bool start();
    void run();
    void stop();
    int port() const { return port_; }
    // One request given as bytes, answered as bytes without a socket (before any start): everything
    // up to the database runs as served. With no database in the settings, what needs one is a 503.
    std::string answerBytes(std::string request);
    // Feeds open on the event loop now.
    std::size_t openFeeds() const { return loop_ ? loop_->openFeeds() : 0; }

private:
    class Lease;
    struct Pooled;
    class Http;
    // The HTTP side: the server's options and routes.
    bool prepare();
    void routes();
    static bool sessionHolds(CloudCore& core, const std::string& token, httplib::Response& res);
    void serveConnection(Socket socket, std::string alreadyRead);
    FeedLoop::Opened openFeed(const std::string& token, std::int64_t after);
    // Within the limits on new accounts, for this address and for the process; counts it when so.
    bool mayMakeAccount(const std::string& address);
    std::unique_ptr<Pooled> take();
    void give(std::unique_ptr<Pooled> p);

    ServerSettings settings_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<ChangeFeed> feed_;
    std::unique_ptr<ChangeNumbering> numbering_;
    std::unique_ptr<httplib::TaskQueue> workers_;
    std::unique_ptr<FeedLoop> loop_;
    std::unique_ptr<TlsContext> tls_;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::mutex stopMutex_;
    std::mutex accountsMutex_;
    std::map<std::string, std::deque<std::int64_t>> newAccounts_;
    std::deque<std::int64_t> allNewAccounts_;
    std::string adminKeyHash_;
    int port_ = 0;

    std::mutex poolMutex_;
    std::condition_variable poolFree_;
    std::vector<std::unique_ptr<Pooled>> pool_;
    int open_ = 0;
};

} // namespace paw::cloud
