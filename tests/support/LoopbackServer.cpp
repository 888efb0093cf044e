/*
 * Answers each GET with the same body, in chunks, from a listening thread, while the test's thread
 * arms faults and reads the counters. One mutex guards what both threads touch: the armed faults,
 * the release flag, the request count and the last path. A request takes the armed faults away
 * with it, so they must be set before it arrives and spoil one response.
 */
#include "tests/support/LoopbackServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <utility>

namespace paw::test {

namespace {
constexpr std::size_t kChunk = 4096;
}

LoopbackServer::LoopbackServer(std::string body)
    : body_(std::move(body)), server_(std::make_unique<httplib::Server>()) {
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        std::optional<std::size_t> stall, fail;
        {
            std::lock_guard lock(mutex_);
            ++requests_;
            lastPath_ = request.path;
            stall = std::exchange(stallAt_, std::nullopt);
            fail = std::exchange(failAt_, std::nullopt);
        }
        response.set_content_provider(
            body_.size(), "application/zip",
            [this, stall, fail](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                std::size_t end = offset + std::min(length, kChunk);
                // The chunk ends exactly at the stall, so the next call starts on it: a stall at
                // 5000 gives 0 to 4096, 4096 to 5000, then the wait.
                if (stall && offset < *stall) end = std::min(end, *stall);
                // This comes before the cut below: with offset past the fault, end would fall
                // under it and the length would wrap round.
                if (fail && offset >= *fail) return false;
                if (fail) end = std::min(end, *fail);
                if (stall && offset == *stall) {
                    std::unique_lock lock(mutex_);
                    // A release that came before this point lets the response straight through.
                    released_.wait(lock, [this] { return release_; });
                }
                return sink.write(body_.data() + offset, end - offset);
            });
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) {
        ADD_FAILURE() << "LoopbackServer: no loopback port to listen on";
        return;
    }
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Without this flag a listen that fails at once would leave the constructor waiting for
        // ever.
        listenEnded_ = true;
    });
    // The server's stop ends only a listen that has begun: one that began later would wait in
    // accept for good.
    while (!server_->is_running() && !listenEnded_)
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A response still stalled would keep the listening thread from ending, and the join with it.
    release();
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::baseAddress() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoopbackServer::stallAt(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    stallAt_ = bytes;
    release_ = false;
}

void LoopbackServer::failAt(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    failAt_ = bytes;
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    released_.notify_all();
}

int LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LoopbackServer::lastPath() const {
    std::lock_guard lock(mutex_);
    return lastPath_;
}

} // namespace paw::test
