#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <sys/types.h>

namespace paw::test {

// A pawcloud-server process on a loopback port of its own, over the given database; killed at the
// end. The settings file goes into `folder`.
class ServerProcess {
public:
    ServerProcess(const std::string& database, const std::filesystem::path& folder,
                  const std::set<int>& giftItems = {40, 101});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The port, 0 when the server did not start (it exited: see exitCode).
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Stops it at once, as a crash would.
    void kill();
    // Waits for its end; its exit status.
    int exitCode();

    static constexpr const char* kAdminKey = "test-admin-key";

private:
    pid_t pid_ = -1;
    int port_ = 0;
    int status_ = -1;
};

} // namespace paw::test
