/*
 * Writes the settings files, forks the server with its standard output on a pipe and reads the
 * port from there, so construction lasts until the server reports or gives up. A negative status_
 * means the child has not been waited for; exitCode waits once and keeps the result for later
 * calls.
 */
#include "tests/support/ServerProcess.hpp"

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace paw::test {

ServerProcess::ServerProcess(const std::string& database, const std::filesystem::path& folder,
                             const std::set<int>& giftItems, int port) {
    std::filesystem::create_directories(folder);
    const auto settings = folder / "server.json";
    const auto key = folder / "admin-key";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server starts.
    std::ofstream(key) << kAdminKey << "\n";
    const auto gifts = folder / "gift-items.json";
    std::ofstream(gifts) << nlohmann::json(giftItems).dump();
    std::ofstream(settings) << nlohmann::json{
        {"database", database},
        {"address", "127.0.0.1"},
        {"port", port},
        {"linkDomain", "https://pawville.link"},
        {"adminKeyFile", key.string()},
        // The tests make many accounts from loopback.
        {"newAccountsPerAddress", 1000000},
        {"newAccountsPerMinute", 1000000},
        {"giftItems",
         gifts.string()}}.dump();
    int out[2];
    // With no pipe there is no child: the port stays 0 and exitCode gives -1.
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        // It ends with the test program, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(PAW_CLOUD_SERVER, PAW_CLOUD_SERVER, settings.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // The server writes its port once it listens; end of file means it gave up.
    if (FILE* f = ::fdopen(out[0], "r")) {
        if (std::fscanf(f, "%d", &port_) != 1) port_ = 0;
        std::fclose(f);
    }
}

ServerProcess::~ServerProcess() {
    // Once waited for, the pid may belong to another process, so no signal is sent after that.
    if (pid_ > 0 && status_ < 0) {
        ::kill(pid_, SIGTERM);
        exitCode();
    }
}

void ServerProcess::kill() {
    if (pid_ > 0 && status_ < 0) {
        ::kill(pid_, SIGKILL);
        exitCode();
    }
}

// This only waits: on a server nobody has told to stop, it blocks.
int ServerProcess::exitCode() {
    if (status_ < 0 && pid_ > 0) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Death by signal reads as in a shell: SIGKILL, number 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

} // namespace paw::test
