// Players on two cloud server processes over one PostgreSQL cluster on loopback: each writes its own
// node and listens to it, friends send each other gifts, one process is killed half-way. Reports
// operations per second, the event latency's percentiles, and events lost or out of order
// (expected 0). Then, at 8 connections on one database in the same run, writes and reads through a
// server against plain upserts and primary-key selects (as pgbench would run them), as ratios.
// Build-only in CI: it runs for a few minutes.
#include "platform/cloud/RemoteCore.hpp"
#include "tests/cloud/FriendInvite.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>
#include <pqxx/pqxx>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace paw;
using Clock = std::chrono::steady_clock;

constexpr int kMaxClients = 200;
constexpr int kOperations = 100;
constexpr auto kLimit = std::chrono::seconds(60);
constexpr auto kReconnectAfter = std::chrono::seconds(2);

struct Servers {
    test::TempFolder folder{"cloud-load"};
    std::string database = test::PgCluster::shared().createDatabase();
    std::mutex mutex;
    std::unique_ptr<test::ServerProcess> a = std::make_unique<test::ServerProcess>(database, folder / "a");
    std::unique_ptr<test::ServerProcess> b = std::make_unique<test::ServerProcess>(database, folder / "b");
    std::string url(int client) {
        std::lock_guard lock(mutex);
        return (client % 2 ? b : a)->url();
    }
    void killFirst() {
        std::lock_guard lock(mutex);
        a->kill();
        a = std::make_unique<test::ServerProcess>(database, folder / "a2");
    }
};

struct Result {
    std::vector<double> latencies;
    int events = 0;
    int outOfOrder = 0;
    int operations = 0;
    // Waits the time limit ended: not lost, only not over yet.
    int cut = 0;
};

// One player: its writes, the events of its own node, a gift to its friend now and then.
void play(Servers& servers, int index, const std::string& friendUid, cloud::Session session,
          const Clock::time_point until, std::atomic<int>& done, Result& out) {
    const auto node = *cloud::NodePath::parse(session.uid + "/SaveData/n");
    auto core = platform::RemoteCore::connect(servers.url(index));
    std::int64_t lastSeq = core->lastChange();
    for (int i = 0; i < kOperations && Clock::now() < until; ++i) {
        const auto start = Clock::now();
        // A failed request (its process killed) goes again through the other one.
        while (!core->write(session.token, cloud::Database::Main, node, i).ok() && Clock::now() < until)
            core = platform::RemoteCore::connect(servers.url(index + 1));
        if (!friendUid.empty() && i % 10 == 0)
            core->call(
                session.token, "sendGiftFriend",
                {{"yourID", session.uid}, {"giftSendID", "101"}, {"friendID", friendUid}, {"quantity", "1"}},
                "gift-" + std::to_string(i));
        ++out.operations;
        ++done;
        bool seen = false;
        auto quietSince = Clock::now();
        while (!seen && Clock::now() < until) {
            // Its process gone, a player reconnects to a live one and resumes after its last number.
            if (Clock::now() - quietSince > kReconnectAfter) {
                core = platform::RemoteCore::connect(servers.url(index));
                // As a game's first request would, this gives the new connection the session its
                // feed needs; without one the feed waits for it.
                core->read(session.token, cloud::Database::Main, node);
                quietSince = Clock::now();
            }
            for (const auto& c : core->changesAfter(lastSeq, 1000)) {
                if (c.seq <= lastSeq) ++out.outOfOrder;
                lastSeq = std::max(lastSeq, c.seq);
                if (c.path.text() == node.text()) seen = true;
            }
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (seen) {
            ++out.events;
            out.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        } else {
            ++out.cut;
        }
    }
}

void BM_CloudLoad(benchmark::State& state) {
    const int clients = std::min(static_cast<int>(state.range(0)), kMaxClients);
    for (auto _ : state) {
        Servers servers;
        std::vector<cloud::Session> sessions;
        for (int i = 0; i < clients; ++i) {
            auto core = platform::RemoteCore::connect(servers.url(i));
            sessions.push_back(*core->signInAnonymously().value);
        }
        // Pairs of friends.
        for (int i = 0; i + 1 < clients; i += 2) {
            auto core = platform::RemoteCore::connect(servers.url(i));
            core->shortLink(sessions[i + 1].token, {}, test::friendInviteLink(sessions[i + 1].uid));
            core->call(sessions[i].token, "saveFriend",
                       {{"yourID", sessions[i].uid}, {"inviterID", sessions[i + 1].uid}}, "friends");
        }
        std::vector<Result> results(static_cast<std::size_t>(clients));
        const auto start = Clock::now();
        const auto until = start + kLimit;
        std::atomic<int> done{0};
        std::vector<std::thread> players;
        for (int i = 0; i < clients; ++i) {
            const std::string friendUid = i % 2 == 0 && i + 1 < clients ? sessions[i + 1].uid
                                          : i % 2 == 1                  ? sessions[i - 1].uid
                                                                        : std::string();
            players.emplace_back(play, std::ref(servers), i, friendUid, sessions[i], until, std::ref(done),
                                 std::ref(results[i]));
        }
        // Half-way: once the players have done half their operations.
        while (done < clients * kOperations / 2 && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        servers.killFirst();
        for (auto& p : players)
            p.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        int operations = 0, events = 0, outOfOrder = 0, cut = 0;
        for (const auto& r : results) {
            all.insert(all.end(), r.latencies.begin(), r.latencies.end());
            operations += r.operations;
            events += r.events;
            outOfOrder += r.outOfOrder;
            cut += r.cut;
        }
        std::sort(all.begin(), all.end());
        auto percentile = [&](double p) {
            return all.empty() ? 0.0
                               : all[std::min(all.size() - 1, static_cast<std::size_t>(p * all.size()))];
        };
        state.counters["ops_per_s"] = operations / seconds;
        state.counters["latency_p50_ms"] = percentile(0.50);
        state.counters["latency_p95_ms"] = percentile(0.95);
        state.counters["latency_p99_ms"] = percentile(0.99);
        state.counters["events_lost"] = operations - events - cut;
        state.counters["cut_at_limit"] = cut;
        state.counters["out_of_order"] = outOfOrder;
    }
}
BENCHMARK(BM_CloudLoad)->Arg(20)->Arg(kMaxClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

constexpr int kConnections = 8;
constexpr auto kPhase = std::chrono::seconds(5);
// Other players in the database. At this size a lookup the planner turns into a hash join scans
// every record (from about 40,000 on it probes the index again).
constexpr int kOthers = 20000;

// Operations a second of `kConnections` threads each running `op(thread, i)` for the phase.
template <class Op> double rate(Op op) {
    std::atomic<long> count{0};
    const auto until = Clock::now() + kPhase;
    std::vector<std::thread> threads;
    for (int t = 0; t < kConnections; ++t)
        threads.emplace_back([&, t] {
            for (long i = 0; Clock::now() < until; ++i)
                if (op(t, i)) ++count;
        });
    for (auto& t : threads)
        t.join();
    return static_cast<double>(count) / std::chrono::duration<double>(kPhase).count();
}

// Writes and reads through one server process against the same database's plain statements.
void BM_AgainstPlainStatements(benchmark::State& state) {
    for (auto _ : state) {
        test::TempFolder folder{"cloud-plain"};
        const std::string database = test::PgCluster::shared().createDatabase();
        test::ServerProcess server(database, folder / "s");
        {
            // Both sides as full as a live database: other players' sessions and nodes beside the rows
            // the phases use, so a lookup that scans shows as it would there.
            pqxx::connection c(database);
            pqxx::work tx(c);
            tx.exec("CREATE TABLE plain(k TEXT PRIMARY KEY, v TEXT NOT NULL)");
            tx.exec_params("INSERT INTO plain SELECT 'other' || i, 'v' FROM generate_series(1, $1) AS i", kOthers);
            tx.exec_params("INSERT INTO records(kind, key, value) SELECT 'session', md5(i::text), 'other' || i || "
                           "E'\\t0' FROM generate_series(1, $1) AS i",
                           kOthers);
            tx.exec_params("INSERT INTO nodes(db, path, sort_key, value, ord) SELECT 0, 'other' || i || '/SaveData/n', "
                           "'other' || i, '0', i FROM generate_series(1, $1) AS i",
                           kOthers);
            tx.exec("ANALYZE");
            tx.commit();
        }
        std::vector<std::unique_ptr<platform::RemoteCore>> cores;
        std::vector<cloud::Session> sessions;
        std::vector<std::unique_ptr<pqxx::connection>> links;
        for (int t = 0; t < kConnections; ++t) {
            cores.push_back(platform::RemoteCore::connect(server.url()));
            sessions.push_back(*cores.back()->signInAnonymously().value);
            links.push_back(std::make_unique<pqxx::connection>(database));
        }
        auto node = [&](int t) { return *cloud::NodePath::parse(sessions[t].uid + "/SaveData/n"); };
        const double writes = rate([&](int t, long i) {
            return cores[t]->write(sessions[t].token, cloud::Database::Main, node(t), static_cast<std::int64_t>(i)).ok();
        });
        const double upserts = rate([&](int t, long i) {
            pqxx::nontransaction tx(*links[t]);
            tx.exec_params("INSERT INTO plain(k, v) VALUES($1, $2) ON CONFLICT(k) DO UPDATE SET v = EXCLUDED.v",
                           "k" + std::to_string(t), std::to_string(i));
            return true;
        });
        const double reads = rate([&](int t, long) {
            return cores[t]->read(sessions[t].token, cloud::Database::Main, node(t)).ok();
        });
        const double selects = rate([&](int t, long) {
            pqxx::nontransaction tx(*links[t]);
            return !tx.exec_params("SELECT v FROM plain WHERE k = $1", "k" + std::to_string(t)).empty();
        });
        state.counters["server_writes_per_s"] = writes;
        state.counters["plain_upserts_per_s"] = upserts;
        state.counters["upserts_per_server_write"] = writes > 0 ? upserts / writes : 0;
        state.counters["server_reads_per_s"] = reads;
        state.counters["plain_selects_per_s"] = selects;
        state.counters["selects_per_server_read"] = reads > 0 ? selects / reads : 0;
    }
}
BENCHMARK(BM_AgainstPlainStatements)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
