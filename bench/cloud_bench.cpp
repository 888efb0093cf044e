// The embedded cloud between two games: how long a write in one process takes to reach a listener
// in the other, and what the change poller costs a game that is doing nothing.
#include "engine/objects/MainThreadQueue.hpp"
#include "platform/cloud/CoreGameService.hpp"
#include "platform/cloud/EmbeddedCloud.hpp"
#include "platform/cloud/GameService.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// POSIX leaves this declaration to the program; spawnEcho copies the list for the child.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using paw::cloud::Database;
using paw::engine::MainThreadQueue;
using paw::platform::CloudResult;
using paw::platform::CoreCloud;
using paw::platform::EmbeddedCloud;

// Holds the shared folder's path in the child's environment; main takes its presence as the order
// to run the echo instead of the benchmarks.
constexpr const char* kEchoEnv = "PAW_CLOUD_BENCH_ECHO";

// One game: its client, its queue, and a loop that runs the queue until something holds.
struct Game {
    // Declared before the cloud so that it is destroyed after it: the cloud's post callback
    // enqueues here.
    MainThreadQueue queue;
    std::unique_ptr<EmbeddedCloud> cloud;

    // The post callback keeps this object's address, so a Game must stay where it was built.
    Game(const fs::path& store, const fs::path& data) {
        cloud = std::make_unique<EmbeddedCloud>(
            CoreCloud::Settings{.storeFolder = store,
                                .dataFolder = data,
                                .playerName = "Bench",
                                .post = [this](std::function<void()> a) { queue.enqueue(std::move(a)); },
                                .online = [] { return true; },
                                .deviceMilliseconds =
                                    [] {
                                        return std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::system_clock::now().time_since_epoch())
                                            .count();
                                    },
                                .giftItems = {}});
    }
    // Tests the condition before each drain, so one that already holds returns true without
    // running the queue. It sleeps 200 microseconds only when a drain returns 0, and that nap is
    // part of the latency measured. False means 20 s went by.
    bool runUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (queue.drain() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Takes two steps in order, each waiting on the queue, because the auth code is asked for
    // after authenticate has answered. The flags record that an answer came, not that it was a
    // success; an empty id means no user is signed in.
    std::string signIn() {
        bool authenticated = false, signedIn = false;
        cloud->gameService().authenticate([&](bool) { authenticated = true; });
        runUntil([&] { return authenticated; });
        cloud->signInWithAuthCode(cloud->gameService().serverAuthCode(),
                                  [&](CloudResult) { signedIn = true; });
        runUntil([&] { return signedIn; });
        return cloud->currentUserId().value_or("");
    }
};

// The process id in the name keeps runs at the same time apart. Declare it before the Game that
// uses it, so the files are removed after that Game has closed.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("pawville-cloud-bench-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path / "a"); }
    ~Folder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The other process: answers every ping with a pong of the same value, until killed.
int runEcho(const char* folder) {
    // Shares the store with the benchmark's game but has its own data folder, as a second game
    // would.
    Game game(fs::path(folder) / "store", fs::path(folder) / "b");
    const std::string uid = game.signIn();
    game.cloud->listenValue(Database::Main, uid + "/GeneralData/ping", [&](const paw::cloud::Snapshot& s) {
        if (s.exists()) game.cloud->write(Database::Main, uid + "/GeneralData/pong", s.valueText(), nullptr);
    });
    // The condition never holds, so this serves pings until the signal or runUntil's 20 s limit
    // ends it.
    game.runUntil([] { return false; });
    return 0;
}

pid_t spawnEcho(const fs::path& folder) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    envStrings.push_back(std::string(kEchoEnv) + "=" + folder.string());
    // Points into envStrings, so it is filled only once that vector has stopped growing.
    std::vector<char*> envp;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    // Linux's link to the running program: the child is this same binary.
    std::string exe = "/proc/self/exe";
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = -1;
    posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data());
    return pid;
}

// Each iteration is a round trip: a write here reaches the other game, whose write reaches back.
void BM_WriteToListenerInAnotherProcess(benchmark::State& state) {
    Folder folder;
    Game game(folder.path / "store", folder.path / "a");
    const std::string uid = game.signIn();
    fs::create_directories(folder.path / "b");
    // Copied after the sign-in here and before the child starts, so that both games sign in as one
    // player and the same uid leads to the same ping and pong.
    fs::copy_file(folder.path / "a" / paw::platform::CoreGameService::kAccountFile,
                  folder.path / "b" / paw::platform::CoreGameService::kAccountFile);
    const pid_t echo = spawnEcho(folder.path);
    std::string pong;
    game.cloud->listenValue(Database::Main, uid + "/GeneralData/pong",
                            [&](const paw::cloud::Snapshot& s) { pong = s.valueText(); });
    int round = 0;
    // The other game is up once it answers.
    game.cloud->write(Database::Main, uid + "/GeneralData/ping", std::string("warm"), nullptr);
    // No return on failure: a skipped state runs no iterations, and the child is still stopped and
    // reaped below.
    if (!game.runUntil([&] { return pong == "warm"; })) state.SkipWithError("the other game never answered");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A new number each round, so the pong of an earlier round cannot end the wait.
        const std::string value = std::to_string(++round);
        game.cloud->write(Database::Main, uid + "/GeneralData/ping", value, nullptr);
        if (!game.runUntil([&] { return pong == value; })) {
            state.SkipWithError("no answer");
            break;
        }
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    ::kill(echo, SIGTERM);
    ::waitpid(echo, nullptr, 0);
    // A round is two trips: 100 rounds in 600 ms give 3 ms one way. The max avoids dividing by
    // zero when no round ran.
    state.counters["one_way_ms"] =
        elapsed.count() / (2.0 * static_cast<double>(std::max<std::int64_t>(round, 1)));
}
BENCHMARK(BM_WriteToListenerInAnotherProcess)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Counts the CPU time of all the process's threads, so work done while the calling thread sleeps
// is included.
double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A game with its listeners attached and nothing changing, for one second an iteration.
void BM_IdlePollerPerSecond(benchmark::State& state) {
    Folder folder;
    Game game(folder.path / "store", folder.path / "a");
    const std::string uid = game.signIn();
    for (const char* node : {"friends", "gifts", "walk", "GeneralData", "SaveData"})
        game.cloud->listenFirstChildren(Database::Main, uid + "/" + node, 10, nullptr, nullptr);
    game.runUntil([] { return true; });
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        cpu += processCpuSeconds() - before;
    }
    // Each iteration sleeps one second, so iterations stand for seconds: 0.006 CPU seconds over 3
    // iterations give 2 ms.
    state.counters["cpu_ms_per_idle_second"] = cpu * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdlePollerPerSecond)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Comes first, or the child would run the benchmarks and spawn children of its own.
    if (const char* folder = std::getenv(kEchoEnv)) return runEcho(folder);
    spdlog::set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
