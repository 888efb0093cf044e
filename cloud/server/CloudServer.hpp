#pragma once

#include "cloud/server/ChangeFeed.hpp"
#include "cloud/server/ServerSettings.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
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

private:
    class Lease;
    struct Pooled;
    void routes();
    void stream(const httplib::Request& req, httplib::Response& res);
    std::unique_ptr<Pooled> take();
    void give(std::unique_ptr<Pooled> p);

    ServerSettings settings_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<ChangeFeed> feed_;
    std::string adminKey_;
    int port_ = 0;

    std::mutex poolMutex_;
    std::condition_variable poolFree_;
    std::vector<std::unique_ptr<Pooled>> pool_;
    int open_ = 0;
};

} // namespace paw::cloud
