// A friend arriving for a player who has 500: on the friends listener the game attaches (the whole
// node, so no friend is hidden or reported removed) against the same arrival on a window of the
// first ten children, the game's earlier listener, in the same run. Each arrival is the server's
// write, the poll that finds it, the listener's read and what it reports, up to the game's handler.
#include "cloud/SqliteStore.hpp"
#include "engine/objects/MainThreadQueue.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using paw::cloud::Database;
using paw::cloud::NodePath;
using paw::cloud::Tree;

constexpr int kFriends = 500;
constexpr int kWindow = 10;
constexpr int kWholeNode = std::numeric_limits<int>::max();

std::string friendKey(int n) {
    char key[8];
    std::snprintf(key, sizeof key, "f%03d", n);
    return key;
}

// A signed-in player with its friends on the store, the server's own handle on that store, and a
// friends listener of `limit` children that counts what reaches the game.
struct Player {
    fs::path folder = fs::temp_directory_path() / ("pawville-social-bench-" + std::to_string(::getpid()));
    paw::engine::MainThreadQueue queue;
    std::unique_ptr<paw::platform::HeadlessCloud> cloud;
    std::unique_ptr<paw::cloud::SqliteStore> server;
    std::string uid;
    int added = 0;

    explicit Player(int limit) {
        fs::create_directories(folder / "data");
        cloud = std::make_unique<paw::platform::HeadlessCloud>(paw::platform::CoreCloud::Settings{
            .storeFolder = folder / "store",
            .dataFolder = folder / "data",
            .playerName = "Bench",
            .post = [this](std::function<void()> a) { queue.enqueue(std::move(a)); },
            .online = [] { return true; },
            .deviceMilliseconds = [] { return std::int64_t{1798718400000}; },
            .giftItems = {}});
        cloud->gameService().authenticate([](bool) {});
        settle();
        cloud->signInWithAuthCode(cloud->gameService().serverAuthCode(), [](paw::platform::CloudResult) {});
        settle();
        uid = cloud->currentUserId().value_or("");
        server = paw::cloud::SqliteStore::open(folder / "store");
        Tree friends = Tree::object();
        for (int n = 0; n < kFriends; ++n)
            friends[friendKey(n)] = "Pal " + std::to_string(n);
        server->write(Database::Main, friendsPath(), friends);
        cloud->listenFirstChildren(
            Database::Main, uid + "/friends", limit, [this](const paw::cloud::Snapshot&) { ++added; },
            [](const paw::cloud::Snapshot&) {});
        settle();
    }
    ~Player() {
        cloud.reset();
        server.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    NodePath friendsPath(const std::string& below = "") const {
        return *NodePath::parse(uid + "/friends" + (below.empty() ? "" : "/" + below));
    }
    void settle() {
        cloud->pump();
        queue.drain();
    }
};

// The new friend's key comes first, so it enters a window of ten as well.
void arrive(benchmark::State& state, int limit) {
    Player player(limit);
    if (player.uid.empty() || player.added != std::min(limit, kFriends)) {
        state.SkipWithError("the player did not start with its friends");
        return;
    }
    for (auto _ : state) {
        const int before = player.added;
        player.server->write(Database::Main, player.friendsPath("a000"), "Newcomer");
        player.settle();
        if (player.added != before + 1) {
            state.SkipWithError("the friend did not arrive");
            break;
        }
        state.PauseTiming();
        player.server->write(Database::Main, player.friendsPath("a000"), nullptr);
        player.settle();
        state.ResumeTiming();
    }
}

void BM_FriendArrivesOnTheWholeNode(benchmark::State& state) {
    arrive(state, kWholeNode);
}
void BM_FriendArrivesOnATenChildWindow(benchmark::State& state) {
    arrive(state, kWindow);
}
BENCHMARK(BM_FriendArrivesOnTheWholeNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendArrivesOnATenChildWindow)->Unit(benchmark::kMicrosecond);

} // namespace
