// A server process while its database restarts: requests meanwhile are refused as unavailable
// (never a 500, never a crash), and once it is back the same session writes on, the write made
// before it is still there and the change log goes on gap-free.
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/Tree.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pqxx/pqxx>

#include <atomic>
#include <chrono>
#include <thread>

namespace paw::test {
namespace {

using cloud::Tree;

int post(const std::string& url, const std::string& route, const Tree& body, const std::string& token,
         Tree* reply = nullptr) {
    httplib::Client client(url);
    client.set_read_timeout(20, 0);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    const auto r = client.Post(route.c_str(), headers, body.dump(), "application/json");
    if (!r) return 0;
    if (reply) *reply = Tree::parse(r->body, nullptr, false);
    return r->status;
}

TEST(DatabaseRestartServer, RequestsDuringARestartAreUnavailableAndTheSessionGoesOnAfter) {
    TempFolder folder{"db-restart"};
    const std::string database = PgCluster::shared().createDatabase();
    ServerProcess server(database, folder / "s");
    ASSERT_GT(server.port(), 0);
    Tree session;
    ASSERT_EQ(post(server.url(), "/auth/anonymous", Tree::object(), "", &session), 200);
    const std::string token = session["value"].value("token", "");
    const std::string uid = session["value"].value("uid", "");
    auto write = [&](int n) {
        return post(server.url(), "/write",
                    {{"db", "main"}, {"path", uid + "/SaveData/n" + std::to_string(n)}, {"value", n}}, token);
    };
    ASSERT_EQ(write(1), 200);

    std::atomic<bool> restarted{false};
    std::thread restart([&] {
        PgCluster::shared().restart();
        restarted = true;
    });
    // Every answer meanwhile is a success or a 503; the first success after the restart ends it.
    int written = 1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool back = false;
    while (!back && std::chrono::steady_clock::now() < until) {
        const bool after = restarted;
        const int status = write(written + 1);
        ASSERT_TRUE(status == 200 || status == 503) << status;
        if (status == 200) ++written;
        back = after && status == 200;
        if (!back) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    restart.join();
    ASSERT_TRUE(back);

    Tree read;
    ASSERT_EQ(post(server.url(), "/read", {{"db", "main"}, {"path", uid + "/SaveData"}}, token, &read), 200);
    EXPECT_EQ(read["value"].size(), static_cast<std::size_t>(written));
    EXPECT_EQ(read["value"]["n1"], 1);
    // A write answered 503 may have committed: it was written again under the same name, so the
    // log holds at least one change a write, numbered 1, 2, ... without a gap.
    pqxx::connection c(database);
    pqxx::nontransaction tx(c);
    // A write is answered before its number: the log is read once nothing waits for one.
    for (int look = 0; look < 1000 && tx.exec("SELECT count(*) FROM pending_changes")[0][0].as<int>() > 0; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto log = tx.exec("SELECT count(*), COALESCE(max(seq), 0), min(seq) FROM changes")[0];
    EXPECT_GE(log[0].as<int>(), written);
    EXPECT_EQ(log[0].as<int>(), log[1].as<int>());
    EXPECT_EQ(log[2].as<int>(), 1);
}

} // namespace
} // namespace paw::test
