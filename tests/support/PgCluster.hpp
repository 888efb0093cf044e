#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace paw::test {

// A throwaway PostgreSQL cluster for one test program: made with initdb in a temporary folder,
// served on a free loopback port, stopped and removed when the program ends. PostgreSQL will not
// run as root, so as root it runs as the account tools/install-deps makes.
class PgCluster {
public:
    static constexpr const char* kAccount = "pawcloud-db";

    // The program's cluster, started on first use.
    static PgCluster& shared();
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    int port() const { return port_; }
    // A new empty database; its connection string.
    std::string createDatabase();
    std::string connection(const std::string& database) const;
    // Stops the cluster (its clients cut off at once) and starts it again on the same port.
    void restart();

private:
    PgCluster();
    void start();
    void guard();

    std::filesystem::path folder_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
    pid_t guard_ = -1;
    int guardPipe_ = -1;
};

} // namespace paw::test
