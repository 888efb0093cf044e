// The process's numbering thread: writes answered at their commit all reach the log, each once, in
// the order they committed and without gaps, and what nobody asked it to number still is.
#include "cloud/PostgresStore.hpp"
#include "cloud/server/ChangeNumbering.hpp"
#include "tests/support/PgCluster.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace paw::test {
namespace {

using cloud::Database;
using cloud::NodePath;
using cloud::PostgresStore;

// The log once it holds `count` changes (or what it holds when it never does).
std::vector<cloud::Change> logOf(PostgresStore& store, std::size_t count) {
    for (int look = 0; look < 1000 && store.changesAfter(0, 100'000).size() < count; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return store.changesAfter(0, 100'000);
}

TEST(ServerChangeNumbering, EveryAcknowledgedWriteIsNumberedOnceInCommitOrderWithoutGaps) {
    const std::string db = PgCluster::shared().createDatabase();
    cloud::ChangeNumbering numbering(db);
    constexpr int kWriters = 4;
    constexpr int kWrites = 50;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            auto store = PostgresStore::open(db);
            ASSERT_TRUE(store);
            store->numberAfterCommit([&] { numbering.committed(); });
            for (int i = 0; i < kWrites; ++i)
                ASSERT_EQ(store->write(Database::Main,
                                       *NodePath::parse("w" + std::to_string(w) + "/n" + std::to_string(i)), i),
                          cloud::Store::kNumberedLater);
        });
    for (auto& t : writers)
        t.join();

    auto reader = PostgresStore::open(db);
    ASSERT_TRUE(reader);
    const auto log = logOf(*reader, kWriters * kWrites);
    ASSERT_EQ(log.size(), static_cast<std::size_t>(kWriters * kWrites));
    // Each writer's writes one after another: in its own order, each once.
    std::vector<int> next(kWriters, 0);
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].seq, static_cast<std::int64_t>(i) + 1);
        const int w = std::stoi(log[i].path.keys[0].substr(1));
        EXPECT_EQ(log[i].path.keys[1], "n" + std::to_string(next[w]++));
    }
    EXPECT_EQ(reader->lastChange(), kWriters * kWrites);
}

// A process killed between its commits and their pass asked nobody: another numbers them unasked.
TEST(ServerChangeNumbering, WhatAKilledProcessLeftIsNumberedUnasked) {
    const std::string db = PgCluster::shared().createDatabase();
    auto store = PostgresStore::open(db);
    ASSERT_TRUE(store);
    store->write(Database::Main, *NodePath::parse("u/a"), 1);
    // Answered at their commits by a process that died before it asked for a pass.
    store->numberAfterCommit([] {});
    store->write(Database::Main, *NodePath::parse("u/left"), 2);
    store->write(Database::World, *NodePath::parse("w/left"), 3);
    EXPECT_EQ(store->lastChange(), 1);
    cloud::ChangeNumbering numbering(db);
    const auto log = logOf(*store, 3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].path.text(), "u/left");
    EXPECT_EQ(log[2].database, Database::World);
    EXPECT_EQ(log[2].seq, 3);
}

} // namespace
} // namespace paw::test
