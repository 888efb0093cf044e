#pragma once

#include "cloud/CoreService.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Client;
}

namespace paw::platform {

// The core of a pawcloud-server, asked over HTTP/JSON; its change feed read as a stream of
// server-sent events on a thread of its own, resumed after the last sequence on every reconnection.
// One thread asks at a time.
class RemoteCore final : public cloud::CoreService {
public:
    static constexpr int kRequestSeconds = 10;

    // None (and logged) for an address that is not http(s)://host[:port], or plain http to a host
    // that is not this computer's loopback.
    static std::unique_ptr<RemoteCore> connect(const std::string& url);
    ~RemoteCore() override;

    cloud::Answer<cloud::Tree> read(const std::string& token, cloud::Database db,
                                    const cloud::NodePath& path) override;
    cloud::Answer<cloud::Tree> readFirst(const std::string& token, cloud::Database db,
                                         const cloud::NodePath& path, int limit) override;
    cloud::Answer<cloud::Done> write(const std::string& token, cloud::Database db,
                                     const cloud::NodePath& path, const cloud::Tree& value) override;
    cloud::Answer<std::string> call(const std::string& token, const std::string& name,
                                    const cloud::Tree& args, const std::string& requestId) override;
    cloud::Answer<std::string> authCode(const cloud::Account& account) override;
    cloud::Answer<cloud::Session> signInWithAuthCode(const std::string& code) override;
    cloud::Answer<cloud::Session> signInAnonymously() override;
    void signOut(const std::string& token) override;
    cloud::Answer<cloud::Done> reportScore(const cloud::Account& account, int board,
                                           std::int64_t score) override;
    cloud::Answer<std::vector<cloud::ScoreLine>> bestScores(const cloud::Account& account, int board,
                                                            int limit) override;
    cloud::Answer<cloud::Tree> remoteValues() override;
    cloud::Answer<std::string> shortLink(const std::string& token, const std::string& domain,
                                         const std::string& longLink) override;
    std::optional<std::string> longLink(const std::string& shortLink) override;
    std::vector<std::string> takeLinks(const std::string& installation) override;
    std::vector<cloud::Change> changesAfter(std::int64_t seq, int limit) override;
    std::int64_t lastChange() override;
    std::optional<std::int64_t> objectSize(const std::string& objectPath) override;
    std::string objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count) override;

private:
    explicit RemoteCore(std::string url);
    cloud::Answer<cloud::Tree> ask(const std::string& route, const cloud::Tree& body,
                                   const std::string& token = {});
    cloud::Answer<cloud::Session> remembered(cloud::Answer<cloud::Session> session);
    void listen();
    void take(const std::string& event);

    std::string url_;
    std::unique_ptr<httplib::Client> client_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<cloud::Change> arrived_;
    std::int64_t streamAfter_ = -1;
    // The session the game last used: the change feed and new links go out under it, so the server
    // shows this player only what it may read.
    std::string session_;
    std::atomic<bool> stopping_{false};
    std::thread feed_;
};

} // namespace paw::platform
