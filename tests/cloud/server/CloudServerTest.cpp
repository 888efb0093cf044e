// The server processes on one database, as an HTTP client sees them.
#include "cloud/PostgresStore.hpp"
#include "cloud/Tree.hpp"
#include "platform/cloud/RemoteCore.hpp"
#include "tests/cloud/FriendInvite.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pqxx/pqxx>

#include <atomic>
#include <mutex>
#include <thread>

namespace paw::test {
namespace {

using cloud::Tree;

// Starts server processes on a fresh database, drives them over HTTP and checks that what one
// process acknowledged is what another then shows. Requests go through one helper that reduces an
// answer to a status and a parsed body; signing in builds on it and yields the token and uid that
// later requests carry. A background reader follows the change stream and remembers its last
// sequence number, so a test can kill the process it reads from and point it at another. A request
// that gets no answer counts as status 0, which no status check accepts. The address test at the
// end starts no server.
struct Reply {
    int status = 0;
    Tree body;
};

// An empty token sends no Authorization header, as the sign-in routes are called here. The last
// argument of parse asks for no exception when the body is not JSON.
Reply post(const std::string& url, const std::string& route, const Tree& body,
           const std::string& token = {}) {
    httplib::Client client(url);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    const auto r = client.Post(route.c_str(), headers, body.dump(), "application/json");
    if (!r) return {};
    return {r->status, Tree::parse(r->body, nullptr, false)};
}

// A player signed in through the game service's code.
struct Player {
    std::string token;
    std::string uid;
};

// Two steps: the id and its secret are traded for a code, then the code for a session. The secret
// derives from the id, so "ann" signs in with "s-ann" every time.
Player signIn(const std::string& url, const std::string& id) {
    const auto code = post(url, "/auth/code", {{"id", id}, {"name", id}, {"secret", "s-" + id}});
    const auto session = post(url, "/auth/signin", {{"code", code.body["value"]}});
    return {session.body["value"].value("token", ""), session.body["value"].value("uid", "")};
}

// Reads the change stream from a server, resuming after the last sequence seen, until stopped.
class Listener {
public:
    // `after` is the last number already known, not the first one wanted. The thread starts in the
    // body, when all members it uses are initialised.
    Listener(std::string url, std::int64_t after, std::string token)
        : url_(std::move(url)), token_(std::move(token)), last_(after) {
        thread_ = std::thread([this] { run(); });
    }
    // The flag does not interrupt a blocked read: run() sees it when data next arrives or its
    // two-second read timeout ends the request, so the join can take about that long.
    ~Listener() {
        stop_ = true;
        thread_.join();
    }
    // Changes nothing on the open stream: run() copies the URL at the start of each round, so the
    // old connection has to end first, as it does when its process is killed.
    void moveTo(std::string url) {
        std::lock_guard lock(mutex_);
        url_ = std::move(url);
    }
    std::vector<std::int64_t> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    bool waitFor(std::size_t count) {
        for (int i = 0; i < 2000 && seen().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return seen().size() >= count;
    }

private:
    void run() {
        while (!stop_) {
            std::string url;
            {
                // The lock covers the copy alone. Held through Get, it would block moveTo() and
                // seen() while the stream is open, and the callback below takes the same mutex.
                std::lock_guard lock(mutex_);
                url = url_;
            }
            httplib::Client client(url);
            client.set_read_timeout(2, 0);
            // Empty for each connection: an event cut off halfway is dropped here and comes again,
            // because last_ has not moved past it.
            std::string pending;
            httplib::Headers auth;
            auth.emplace("Authorization", "Bearer " + token_);
            // last_ is read without the lock because this thread alone writes it after
            // construction; the callback runs inside Get.
            client.Get(("/changes?after=" + std::to_string(last_)).c_str(), auth, [&](const char* data,
                                                                                std::size_t n) {
                pending.append(data, n);
                // A chunk may hold several events or part of one. A blank line ends an event, and
                // what follows the last blank line waits in `pending` for the next chunk.
                for (auto end = pending.find("\n\n"); end != std::string::npos; end = pending.find("\n\n")) {
                    const std::string event = pending.substr(0, end);
                    pending.erase(0, end + 2);
                    if (event.rfind("id: ", 0) != 0) continue;
                    // stoll stops at the first character that is no digit, so "id: 42" followed by
                    // further lines of the event gives 42.
                    const std::int64_t seq = std::stoll(event.substr(4));
                    std::lock_guard lock(mutex_);
                    seen_.push_back(seq);
                    last_ = seq;
                }
                return !stop_;
            });
            if (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::mutex mutex_;
    std::string url_;
    std::string token_;
    std::int64_t last_;
    std::vector<std::int64_t> seen_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class CloudServers : public ::testing::Test {
protected:
    TempFolder folder{"cloud-server"};
    std::string database = PgCluster::shared().createDatabase();
};

TEST_F(CloudServers, AForgedOrEndedTokenAndAnOversizedBodyAreRefused) {
    ServerProcess server(database, folder / "a");
    ASSERT_NE(server.port(), 0);
    const auto ann = signIn(server.url(), "ann");
    ASSERT_FALSE(ann.token.empty());
    const Tree write{{"db", "main"}, {"path", ann.uid + "/SaveData/coins"}, {"value", 5}};

    EXPECT_EQ(post(server.url(), "/write", write, "forged" + ann.token).status, 401);
    // A second session is the one signed out, so that ann's stays valid for the checks that
    // follow.
    const Reply other = post(server.url(), "/auth/anonymous", Tree::object());
    const std::string ended = other.body["value"].value("token", "");
    EXPECT_EQ(post(server.url(), "/auth/signout", Tree::object(), ended).status, 200);
    EXPECT_EQ(post(server.url(), "/write", write, ended).status, 401);
    // Reads check the session in their own statement: refused alike, whole or a first few children.
    for (const std::string& token : {"forged" + ann.token, ended})
        for (const Tree& read : {Tree{{"db", "main"}, {"path", ann.uid}}, Tree{{"db", "world"}, {"path", "sponsorshipA"}},
                                 Tree{{"db", "main"}, {"path", ann.uid}, {"first", 2}}}) {
            SCOPED_TRACE(read.dump());
            EXPECT_EQ(post(server.url(), "/read", read, token).status, 401);
        }
    // Still null: the two refused writes above left nothing behind.
    EXPECT_TRUE(
        post(server.url(), "/read", {{"db", "main"}, {"path", ann.uid}}, ann.token).body["value"].is_null());

    const Tree huge{
        {"db", "main"}, {"path", ann.uid + "/SaveData/big"}, {"value", std::string(600 * 1024, 'x')}};
    EXPECT_EQ(post(server.url(), "/write", huge, ann.token).status, 413);
    EXPECT_EQ(post(server.url(), "/write", write, ann.token).status, 200);
    EXPECT_EQ(post(server.url(), "/read", {{"db", "main"}, {"path", ann.uid}}, ann.token).body["value"],
              Tree({{"SaveData", {{"coins", 5}}}}));
}

TEST_F(CloudServers, AStreamFromOneSeesTheWritesOfTheOtherInOrderThroughAKill) {
    ServerProcess first(database, folder / "a");
    ServerProcess second(database, folder / "b");
    ASSERT_TRUE(first.port() && second.port());
    const auto ann = signIn(second.url(), "ann");
    // Taken after the sign-in, so the 200 writes are expected as before + 1 to before + 200,
    // whatever the log held by then.
    const std::int64_t before = cloud::PostgresStore::open(database)->lastChange();

    Listener listener(first.url(), before, ann.token);
    constexpr int kWrites = 200;
    // A jthread joins when it is destroyed, so an ASSERT that returns early does not end the
    // program with the writer still running.
    std::jthread writer([&] {
        for (int i = 0; i < kWrites; ++i)
            post(second.url(), "/write",
                 {{"db", "main"}, {"path", ann.uid + "/SaveData/n" + std::to_string(i)}, {"value", i}},
                 ann.token);
    });
    ASSERT_TRUE(listener.waitFor(20));
    // The first process dies mid-stream; the client goes on from the second, after its last number.
    first.kill();
    listener.moveTo(second.url());
    writer.join();
    ASSERT_TRUE(listener.waitFor(kWrites));
    std::vector<std::int64_t> expected;
    for (int i = 1; i <= kWrites; ++i)
        expected.push_back(before + i);
    // Comparing the whole list catches a lost, repeated or swapped number at the change of server,
    // which a count alone would not.
    EXPECT_EQ(listener.seen(), expected);
}

// A write is answered at its commit, before its number. Here no pass can number while the test
// holds the change counter: the process that answered is killed with its writes still unnumbered,
// and a feed from the other, resuming after the last number it saw, gets them in order once numbered.
TEST_F(CloudServers, WritesAcknowledgedBeforeTheirNumbersReachTheFeedInOrderThroughAKill) {
    ServerProcess first(database, folder / "a");
    ServerProcess second(database, folder / "b");
    ASSERT_TRUE(first.port() && second.port());
    const auto ann = signIn(first.url(), "ann");
    auto store = cloud::PostgresStore::open(database);
    ASSERT_TRUE(store);
    const std::int64_t before = store->lastChange();

    pqxx::connection holder(database);
    pqxx::work counter(holder);
    // The row lock lasts as long as this transaction stays open, so `counter` has to outlive the
    // writes and the kill.
    counter.exec("SELECT seq FROM change_counter WHERE id = 1 FOR UPDATE");
    constexpr int kWrites = 3;
    for (int i = 0; i < kWrites; ++i)
        ASSERT_EQ(post(first.url(), "/write",
                       {{"db", "main"}, {"path", ann.uid + "/SaveData/n" + std::to_string(i)}, {"value", i}},
                       ann.token)
                      .status,
                  200);
    EXPECT_EQ(store->lastChange(), before);
    first.kill();

    Listener listener(second.url(), before, ann.token);
    // Ends the transaction and with it the lock. It only selected, so rolling back loses nothing.
    counter.abort();
    ASSERT_TRUE(listener.waitFor(kWrites));
    EXPECT_EQ(listener.seen(), (std::vector<std::int64_t>{before + 1, before + 2, before + 3}));
    EXPECT_EQ(post(second.url(), "/read", {{"db", "main"}, {"path", ann.uid + "/SaveData"}}, ann.token).body["value"],
              Tree({{"n0", 0}, {"n1", 1}, {"n2", 2}}));
}

TEST_F(CloudServers, ACallWhoseAnswerWasLostRunsOnceWhenRetriedWithItsId) {
    ServerProcess first(database, folder / "a");
    ServerProcess second(database, folder / "b");
    const auto ann = signIn(first.url(), "ann");
    const auto bob = signIn(first.url(), "bob");
    ASSERT_EQ(post(first.url(), "/link", {{"longLink", friendInviteLink(bob.uid)}}, bob.token).status, 200);
    ASSERT_EQ(post(first.url(), "/call",
                   {{"name", "saveFriend"},
                    {"args", {{"yourID", ann.uid}, {"inviterID", bob.uid}}},
                    {"requestId", "f"}},
                   ann.token)
                  .status,
              200);
    const Tree gift{
        {"name", "sendGiftFriend"},
        {"args", {{"yourID", ann.uid}, {"giftSendID", "101"}, {"friendID", bob.uid}, {"quantity", "1"}}},
        {"requestId", "gift-1"}};
    const Reply once = post(first.url(), "/call", gift, ann.token);
    ASSERT_EQ(once.status, 200);
    // The answer is taken as lost: asked again, through the other process.
    const Reply again = post(second.url(), "/call", gift, ann.token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, once.body);
    const Reply gifts =
        post(second.url(), "/read", {{"db", "main"}, {"path", bob.uid + "/gifts"}}, bob.token);
    // Equal answers alone could come from two runs; the friend's gift list is what shows a single
    // one.
    EXPECT_EQ(gifts.body["value"].size(), 1u);
}

TEST_F(CloudServers, ANewerSchemaStopsTheServer) {
    // Opening works at the current version, so the refusal below comes from the raised number
    // alone.
    ASSERT_TRUE(cloud::PostgresStore::open(database));
    {
        pqxx::connection c(database);
        pqxx::work tx(c);
        tx.exec_params("UPDATE schema_version SET version = $1", cloud::PostgresStore::kSchemaVersion + 1);
        tx.commit();
    }
    ServerProcess server(database, folder / "a");
    // Port 0 stands for a server that did not come up; the exit code shows that it ended with an
    // error.
    EXPECT_EQ(server.port(), 0);
    EXPECT_NE(server.exitCode(), 0);
}

TEST(CloudServerAddress, PlainHttpGoesToThisComputerOnly) {
    EXPECT_FALSE(platform::RemoteCore::connect("http://cloud.example.org"));
    EXPECT_FALSE(platform::RemoteCore::connect("http://192.168.1.2:8080"));
    EXPECT_FALSE(platform::RemoteCore::connect("ftp://127.0.0.1"));
    EXPECT_FALSE(platform::RemoteCore::connect("https://cloud.example.org/../x"));
    EXPECT_TRUE(platform::RemoteCore::connect("https://cloud.example.org"));
    EXPECT_TRUE(platform::RemoteCore::connect("http://127.0.0.1:8080"));
    EXPECT_TRUE(platform::RemoteCore::connect("http://localhost:8080/"));
}

} // namespace
} // namespace paw::test
