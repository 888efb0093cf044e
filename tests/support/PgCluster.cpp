#include "tests/support/PgCluster.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <pqxx/pqxx>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace paw::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBin = "/usr/lib/postgresql/15/bin/";
constexpr int kPortAttempts = 5;

// Runs the program (as the cluster's account when this process is root) and waits for it.
bool run(std::vector<std::string> args) {
    if (::geteuid() == 0) args.insert(args.begin(), {"runuser", "-u", PgCluster::kAccount, "--"});
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The tools' chatter stays out of the test's output; their errors stay in it.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int freeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

} // namespace

PgCluster& PgCluster::shared() {
    static PgCluster cluster;
    return cluster;
}

PgCluster::PgCluster() {
    folder_ = fs::temp_directory_path() /
              ("pawville-pg-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    if (::geteuid() == 0) {
        const passwd* account = ::getpwnam(kAccount);
        if (!account || ::chown(folder_.c_str(), account->pw_uid, account->pw_gid) != 0)
            throw std::runtime_error(std::string("PgCluster: no account '") + kAccount +
                                     "' (run tools/install-deps)");
    }
    guard();
    start();
}

void PgCluster::start() {
    const std::string data = (folder_ / "data").string();
    if (!run({std::string(kBin) + "initdb", "-D", data, "-A", "trust", "-U", "postgres", "-E", "UTF8",
              "--locale=C", "--no-sync", "--no-instructions"}))
        throw std::runtime_error("PgCluster: initdb failed");
    for (int attempt = 0; attempt < kPortAttempts && !running_; ++attempt) {
        port_ = freeLoopbackPort();
        // Durability is of no use to a cluster thrown away at the end.
        const std::string options = "-p " + std::to_string(port_) + " -k " + folder_.string() +
                                    " -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off"
                                    " -c full_page_writes=off -c max_connections=300";
        running_ = run({std::string(kBin) + "pg_ctl", "-D", data, "-w", "-s", "-l",
                        (folder_ / "log").string(), "-o", options, "start"});
    }
    if (!running_)
        throw std::runtime_error("PgCluster: the server did not start (see " + folder_.string() + "/log)");
}

void PgCluster::restart() {
    const std::string data = (folder_ / "data").string();
    // Fast, not immediate: without synchronous commits a crash would lose the last commits.
    // pg_ctl starts it again with the options it last started with.
    if (!run({std::string(kBin) + "pg_ctl", "-D", data, "-w", "-s", "-m", "fast", "-l",
              (folder_ / "log").string(), "restart"}))
        throw std::runtime_error("PgCluster: the server did not restart (see " + folder_.string() + "/log)");
}

// The guard's end of the pipe closes when this program ends however it ends (a crash, a kill):
// then the guard stops the cluster and removes its folder.
void PgCluster::guard() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("PgCluster: no pipe for the guard");
    std::string stop = std::string(kBin) + "pg_ctl -D '" + (folder_ / "data").string() +
                       "' -m immediate -w -s stop >/dev/null 2>&1";
    if (::geteuid() == 0) stop = std::string("runuser -u ") + kAccount + " -- " + stop;
    const std::string command = stop + "; rm -rf '" + folder_.string() + "'";
    guard_ = ::fork();
    if (guard_ == 0) {
        ::close(ends[1]);
        // Its own process group: a signal to the test program's group does not end it first.
        ::setpgid(0, 0);
        char byte = 0;
        while (::read(ends[0], &byte, 1) != 0) {
        }
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[0]);
    guardPipe_ = ends[1];
}

PgCluster::~PgCluster() {
    if (guardPipe_ >= 0) ::close(guardPipe_);
    if (guard_ > 0) ::waitpid(guard_, nullptr, 0);
}

std::string PgCluster::connection(const std::string& database) const {
    return "host=127.0.0.1 port=" + std::to_string(port_) + " user=postgres dbname=" + database;
}

std::string PgCluster::createDatabase() {
    const std::string name = "test" + std::to_string(++databases_);
    pqxx::connection admin(connection("postgres"));
    pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
    return connection(name);
}

} // namespace paw::test
