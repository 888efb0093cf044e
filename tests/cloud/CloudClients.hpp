#pragma once

#include "cloud/Snapshot.hpp"
#include "cloud/Store.hpp"
#include "cloud/Tree.hpp"
#include "engine/objects/MainThreadQueue.hpp"
#include "platform/cloud/CoreCloud.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace paw::test {

// A way to run clients of one store folder: the conformance tests run against each.
struct CloudBackend {
    std::string name;
    std::function<std::unique_ptr<platform::CoreCloud>(platform::CoreCloud::Settings)> make;
    // The store itself, past the access rules, as the server and the admin reach it.
    std::function<std::unique_ptr<cloud::Store>(const std::filesystem::path& storeFolder)> openStore;
    // Puts a storage object in as the admin does; false when it could not.
    std::function<bool(const std::filesystem::path& storeFolder, const std::string& objectPath,
                       const std::filesystem::path& source)>
        putObject;
    // Ends what the backend keeps for the store once its clients are gone.
    std::function<void(const std::filesystem::path& storeFolder)> release = [](const auto&) {};
    // A server reads its own computer's clock, not the test's device time.
    bool ownClock = false;
};

CloudBackend embeddedBackend();
CloudBackend headlessBackend();
// The embedded core over a database of the test program's PostgreSQL cluster.
CloudBackend postgresBackend();
// The network client of a pawcloud-server process over such a database.
CloudBackend serverBackend();

// Clients of one store, each with its own data folder, answering into one main-thread queue that
// the test drains while it waits (bounded: nothing here depends on how long the store takes).
class CloudClients {
public:
    static constexpr std::int64_t kDeviceStart = 1'600'000'000'000;
    static constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;

    CloudClients(std::filesystem::path storeFolder, CloudBackend backend);
    ~CloudClients();

    platform::CoreCloud& open(const std::filesystem::path& dataFolder);
    void close(platform::CoreCloud& client);
    // Pumps the clients and drains the queue until `done` holds; false after 20 s.
    bool waitFor(const std::function<bool()>& done);
    // Runs everything already asked for, and the changes it made, through to the handlers.
    void settle();

    // Writes as the server does (what friends, gifts and referrals need).
    void seed(cloud::Database db, const std::string& path, const cloud::Tree& value);
    std::unique_ptr<cloud::Store> adminStore() { return backend_.openStore(storeFolder_); }
    bool putObject(const std::string& objectPath, const std::filesystem::path& source) {
        return backend_.putObject(storeFolder_, objectPath, source);
    }
    const std::filesystem::path& storeFolder() const { return storeFolder_; }

    std::atomic<std::int64_t> deviceMilliseconds{kDeviceStart};
    // Moves the device time, and the server's clock along with it where the backend has its own.
    void advanceClock(std::int64_t milliseconds);
    bool ownClock() const { return backend_.ownClock; }
    // The item ids a gift may carry: two catalogue items and the social ones.
    static const std::set<int> kGiftItems;
    bool online = true;

    // Blocking forms of the client's calls.
    platform::CloudResult writeRaw(platform::Cloud& c, cloud::Database db, const std::string& path,
                                   const std::string& json);
    platform::CloudResult write(platform::Cloud& c, cloud::Database db, const std::string& path,
                                cloud::Value v);
    platform::CloudResult remove(platform::Cloud& c, cloud::Database db, const std::string& path);
    std::pair<platform::CloudResult, cloud::Snapshot> read(platform::Cloud& c, cloud::Database db,
                                                           const std::string& path);
    std::pair<platform::CloudResult, std::string> call(platform::Cloud& c, const std::string& name,
                                                       const std::map<std::string, cloud::Value>& args = {});
    // Game-service authentication and the cloud sign-in with its code; the uid, empty on failure.
    std::string signIn(platform::Cloud& c);

private:
    std::filesystem::path storeFolder_;
    CloudBackend backend_;
    engine::MainThreadQueue queue_;
    std::vector<std::unique_ptr<platform::CoreCloud>> clients_;
};

} // namespace paw::test
