// Two games on one store folder, each its own process with its own data folder. The second is this
// test program again, started with the hidden child test and told what to do by its environment.
#include "tests/cloud/CloudClients.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/SqliteStore.hpp"
#include "platform/cloud/CoreGameService.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

extern char** environ;

namespace paw::test {
namespace {

using cloud::Database;

constexpr int kBurstRecordSize = 20;

// An unset variable reads as empty text, so callers can look at the first character without a null
// check.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Starts this program's child test with `vars` added to the environment.
pid_t spawnChild(const std::map<std::string, std::string>& vars) {
    // The pointers passed on below point into these strings, so the list must be complete first: a
    // vector that grows moves its strings.
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    for (const auto& [k, v] : vars)
        envStrings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    // posix_spawn finds the end of the environment by this null, as it does for the arguments.
    envp.push_back(nullptr);
    // On Linux this path leads to the running program itself, wherever it was built. The child
    // test is disabled so that normal runs pass it by, and therefore needs the extra flag besides
    // the filter.
    std::string exe = "/proc/self/exe", filter = "--gtest_filter=CloudChildProcess.DISABLED_Run",
                also = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe.data(), filter.data(), also.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keeps the child's own test report out of this one. Its error stream is left as it is.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(rc, 0);
    return pid;
}

// Gives the exit code, or -1 when the child was ended by a signal, which is what the killed-writer
// test looks for.
int waitExit(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The number is repeated through the whole record, so a record put together from two writes would
// show. The text has no spaces because it is compared with the compact rendering: record 2 starts
// {"i":2,"pad":[2,2,
std::string burstRecord(int i) {
    std::string s = "{\"i\":" + std::to_string(i) + ",\"pad\":[";
    for (int k = 0; k < kBurstRecordSize; ++k) {
        if (k) s += ',';
        s += std::to_string(i);
    }
    return s + "]}";
}

// The members are built in the order written, and each needs those above it: the clients need the
// folder, the game needs the clients, and signing in needs the game.
class TwoProcesses : public ::testing::Test {
protected:
    TempFolder folder{"cloud-two-processes"};
    CloudClients clients{folder / "store", embeddedBackend()};
    platform::CoreCloud& a = clients.open(folder / "a");
    std::string uid = clients.signIn(a);

    // The other process plays the same account from its own data folder.
    pid_t startOther(const std::string& mode, std::map<std::string, std::string> more = {}) {
        // Signing in has left the account file in the first game's folder. Copying it makes the
        // child sign in as the same player.
        std::filesystem::create_directories(folder / "b");
        std::filesystem::copy_file(folder / "a" / platform::CoreGameService::kAccountFile,
                                   folder / "b" / platform::CoreGameService::kAccountFile,
                                   std::filesystem::copy_options::overwrite_existing);
        more["PAW_CLOUD_CHILD"] = mode;
        more["PAW_CLOUD_STORE"] = (folder / "store").string();
        more["PAW_CLOUD_DATA"] = (folder / "b").string();
        more["PAW_CLOUD_OUT"] = (folder / "out").string();
        return spawnChild(more);
    }
};

TEST_F(TwoProcesses, AWriteInOneReachesTheOthersListener) {
    ASSERT_FALSE(uid.empty());
    std::vector<std::string> seen;
    a.listenValue(Database::Main, uid + "/GeneralData/ping",
                  [&](const cloud::Snapshot& s) { seen.push_back(s.valueText()); });
    // The listener is first told the value as it stands. Waiting for that before starting the
    // child makes sure the second call comes from the child's write.
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 1; }));
    const pid_t child = startOther("write");
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen.back(), "from the other game");
    // The child is a test run too, so 0 also says that its own check of the write held.
    EXPECT_EQ(waitExit(child), 0);
}

TEST_F(TwoProcesses, AKilledWriterLeavesWholeWritesAndAGapFreeLog) {
    ASSERT_FALSE(uid.empty());
    const pid_t child = startOther("burst");
    auto store = cloud::SqliteStore::open(folder / "store");
    ASSERT_TRUE(store);
    // Signing in may already have logged changes, so the child's progress is counted from here.
    const std::int64_t before = store->lastChange();
    // Forty more changes show that the child is well into its writes when it is killed.
    ASSERT_TRUE(clients.waitFor([&] { return store->lastChange() >= before + 40; }));
    ::kill(child, SIGKILL);
    // Ended by the signal, not by coming to the end of its loop.
    EXPECT_EQ(waitExit(child), -1);
    // Closed first, so the next open meets the store as the killed process left it.
    store.reset();

    store = cloud::SqliteStore::open(folder / "store");
    ASSERT_TRUE(store) << "the store failed its integrity check";
    const auto changes = store->changesAfter(0, 1'000'000);
    ASSERT_FALSE(changes.empty());
    std::set<std::string> logged;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Numbers run 1, 2, 3 without a gap. A write cut off halfway must not have used one up.
        ASSERT_EQ(changes[i].seq, static_cast<std::int64_t>(i + 1));
        // Only paths such as <uid>/SaveData/w5 belong to the burst. Other changes, with other
        // paths, are left out.
        if (changes[i].path.keys.size() == 3 && changes[i].path.keys[1] == "SaveData")
            logged.insert(changes[i].path.keys[2]);
    }
    const cloud::Tree saved = store->read(Database::Main, *cloud::NodePath::parse(uid + "/SaveData"));
    std::set<std::string> present;
    for (const auto& [key, record] : saved.items()) {
        present.insert(key);
        // The record is built again from the number it carries. One without a number falls back to
        // -1 and so does not match.
        EXPECT_EQ(cloud::renderRaw(record), burstRecord(record.value("i", -1))) << key;
    }
    // Equal sets say two things: no record was stored without a log entry, and no entry was logged
    // without its record.
    EXPECT_EQ(present, logged);
}

TEST_F(TwoProcesses, BothReadTheSameServerTime) {
    // Both processes are given the same device time, so the answer does not depend on how long the
    // child takes to start.
    const std::int64_t device = CloudClients::kDeviceStart;
    {
        auto store = cloud::SqliteStore::open(folder / "store");
        cloud::CloudCore core(*store, [device] { return device; });
        // The time set plus one day of 86,400,000 milliseconds gives 1,700,086,400,000, the answer
        // expected from both games.
        core.setServerTime(1'700'000'000'000);
        core.advanceServerTime(86'400'000);
    }
    EXPECT_EQ(clients.call(a, "getTime").second, "1700086400000");
    const pid_t child = startOther("time", {{"PAW_CLOUD_DEVICE_MS", std::to_string(device)}});
    // The child writes its answer before it exits, so the file is read only after this wait.
    ASSERT_EQ(waitExit(child), 0);
    std::string answer;
    std::ifstream(folder / "out") >> answer;
    EXPECT_EQ(answer, "1700086400000");
}

// The other process: does nothing unless started by the tests above.
TEST(CloudChildProcess, DISABLED_Run) {
    const std::string mode = env("PAW_CLOUD_CHILD");
    if (mode.empty()) GTEST_SKIP();
    CloudClients clients{env("PAW_CLOUD_STORE"), embeddedBackend()};
    // Looked at before converting, because std::stoll throws on empty text.
    if (*env("PAW_CLOUD_DEVICE_MS")) clients.deviceMilliseconds = std::stoll(env("PAW_CLOUD_DEVICE_MS"));
    auto& c = clients.open(env("PAW_CLOUD_DATA"));
    if (mode == "time") {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement.
        std::ofstream(env("PAW_CLOUD_OUT")) << clients.call(c, "getTime").second;
        return;
    }
    const std::string uid = clients.signIn(c);
    ASSERT_FALSE(uid.empty());
    if (mode == "write") {
        EXPECT_TRUE(
            clients.write(c, Database::Main, uid + "/GeneralData/ping", std::string("from the other game"))
                .ok());
        return;
    }
    // "burst": writes until killed.
    for (int i = 0; i < 1'000'000; ++i)
        clients.writeRaw(c, Database::Main, uid + "/SaveData/w" + std::to_string(i), burstRecord(i));
}

} // namespace
} // namespace paw::test
