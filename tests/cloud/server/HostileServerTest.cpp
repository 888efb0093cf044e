// A server process against strangers: hostile bodies, a feed without a session, idle feeds by the
// hundred, a feed after a kept-alive request, feeds over TLS, a link to a script, too many new
// accounts, and a second server on a bound port.
#include "cloud/CoreService.hpp"
#include "cloud/server/CloudServer.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace paw::test {
namespace {

using cloud::Tree;

// Sends malformed, oversized, unauthenticated and very many requests to a server and checks that
// it refuses or bears them and goes on answering. The hostile bodies go to a separate process, so
// a crash there does not take the test down; the other tests run the server on a thread of their
// own program, where they can count its open feeds directly. Posts and timed feeds go through
// httplib, while plain sockets serve where a test decides which bytes leave together or holds
// hundreds of connections. Feed tests that look for events first wait until the server has read
// the log.
struct Reply {
    int status = 0;
    Tree body;
};

// A client of `url` waiting this long for an answer; a test server's own certificate is not checked.
httplib::Client clientOf(const std::string& url, int seconds) {
    httplib::Client client(url);
    // Bounds the wait for the next data, not the whole exchange: a feed that keeps sending
    // outlasts it.
    client.set_read_timeout(seconds, 0);
    client.enable_server_certificate_verification(false);
    return client;
}

// Takes the body as raw text, so a test can send JSON nested far too deep without first building
// it as a Tree.
Reply post(const std::string& url, const std::string& route, const std::string& body,
           const std::string& token = {}) {
    httplib::Client client = clientOf(url, 20);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    const auto r = client.Post(route.c_str(), headers, body, "application/json");
    if (!r) return {};
    return {r->status, Tree::parse(r->body, nullptr, false)};
}

bool healthy(const std::string& url) {
    httplib::Client client = clientOf(url, 5);
    const auto r = client.Get("/health");
    return r && r->status == 200;
}

// Each call asks for a new account, which counts towards the server's limits on new accounts.
cloud::Session anonymous(const std::string& url) {
    const auto r = post(url, "/auth/anonymous", "{}");
    return {r.body["value"].value("token", ""), r.body["value"].value("uid", "")};
}

// A server in this test program, with settings the test chooses.
class InProcess {
public:
    // The loop runs only after a successful start(), and by then the port is known, so url() can
    // be used as soon as the constructor returns.
    explicit InProcess(cloud::ServerSettings s) : secure_(s.secure()), server_(std::move(s)) {
        started_ = server_.start();
        if (started_) thread_ = std::thread([this] { server_.run(); });
    }
    // stop() comes first because the join waits for run() to return. After a failed start there is
    // no thread to join.
    ~InProcess() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    bool started() const { return started_; }
    // Asks the server for its port, because the settings usually hold 0 and leave the choice open.
    std::string url() const {
        return (secure_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server_.port());
    }
    cloud::CloudServer& server() { return server_; }

private:
    // Has to stay declared before server_: members are initialised in this order, and the settings
    // are moved away into server_.
    bool secure_;
    cloud::CloudServer server_;
    bool started_ = false;
    std::thread thread_;
};

// The default port 0 lets two servers run side by side in one test; a test that wants a clash
// passes a port in use.
cloud::ServerSettings settingsFor(const std::string& database, int port = 0) {
    cloud::ServerSettings s;
    s.database = database;
    s.port = port;
    s.linkDomain = "https://pawville.link";
    return s;
}

// The events a feed with this token sends through `client` in about `seconds` (or until `awaited`
// comes), as text; its status first.
std::pair<int, std::string> feedOn(httplib::Client& client, const std::string& token, std::int64_t after,
                                   int seconds, const std::string& awaited = {}) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const auto r = client.Get(("/changes?after=" + std::to_string(after)).c_str(), headers,
                              [&](const char* data, std::size_t n) {
                                  text.append(data, n);
                                  // Looked at only when data arrives. A feed that falls silent is
                                  // ended by the client's read timeout instead.
                                  return std::chrono::steady_clock::now() < until &&
                                         (awaited.empty() || text.find(awaited) == std::string::npos);
                              });
    // Stopping from the callback makes httplib report an error instead of a response, so a feed
    // that sent text counts as 200. A refusal read to its end keeps its own status, such as 401;
    // no answer and no text give 0.
    return {r ? r->status : (text.empty() ? 0 : 200), text};
}

std::pair<int, std::string> feed(const std::string& url, const std::string& token, std::int64_t after,
                                 int seconds) {
    // The same seconds serve as read timeout and as deadline, so a silent feed ends as well as a
    // busy one.
    httplib::Client client = clientOf(url, seconds);
    return feedOn(client, token, after, seconds);
}

// A write of `key` under the player's saved data.
int writeSaved(const std::string& url, const cloud::Session& who, const std::string& key) {
    // The key goes into the JSON text unescaped, so callers keep to plain letters.
    const std::string body = R"({"db":"main","path":")" + who.uid + "/SaveData/" + key + R"(","value":1})";
    return post(url, "/write", body, who.token).status;
}

// Until a process has first read the log, a new feed is told to read again instead of what it
// missed: this waits for a feed to show a write.
bool logRead(const std::string& url, const cloud::Session& who) {
    if (writeSaved(url, who, "warm") != 200) return false;
    // One write, then up to five feeds of about a second, each from the start of the log, so a
    // later one can still show what the first did not.
    for (int i = 0; i < 5; ++i)
        if (feed(url, who.token, 0, 1).second.find("/SaveData/warm") != std::string::npos) return true;
    return false;
}

// A plain socket to the server; -1 when it does not connect.
int connectTo(int port) {
    // The caller owns the descriptor that comes back and closes it; on failure it is closed here.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) return fd;
    ::close(fd);
    return -1;
}

// The empty line at the end completes the request; without it the server would go on waiting for
// headers.
std::string feedRequest(const std::string& token) {
    return "GET /changes?after=0 HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token + "\r\n\r\n";
}

// Reads into `got` until it holds `text`; false when that does not come within five seconds.
bool readUntil(int fd, std::string& got, const std::string& text) {
    // `got` carries over between calls, so text that came along with an earlier answer is found
    // without reading again. For the same reason, texts awaited one after another on a socket have
    // to differ.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > until) return false;
        pollfd p{fd, POLLIN, 0};
        // Waits in steps of 100 ms so that the deadline is checked even when nothing arrives.
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        const auto r = ::recv(fd, buf, sizeof buf, 0);
        // Zero means that the server closed the connection, a negative number an error; neither
        // will bring the text.
        if (r <= 0) return false;
        got.append(buf, static_cast<std::size_t>(r));
    }
    return true;
}

// Waits up to five seconds for the server to hold this many open feeds.
bool feedsReach(cloud::CloudServer& server, std::size_t count) {
    // Waits for exactly this count, so it also serves to see feeds go away, down to 0.
    for (int i = 0; i < 500 && server.openFeeds() != count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server.openFeeds() == count;
}

// Writing to a closed connection raises SIGPIPE, which by default ends the program; ignored, it
// becomes an error that the sender sees. Each test has its own database, so no account or change
// carries over.
class HostileServer : public ::testing::Test {
protected:
    // A client writing on after the server closed its connection.
    void SetUp() override { ::signal(SIGPIPE, SIG_IGN); }
    TempFolder folder{"cloud-hostile"};
    std::string database = PgCluster::shared().createDatabase();
};

TEST_F(HostileServer, HostileBodiesAreRefusedAndTheProcessGoesOnServing) {
    ServerProcess server(database, folder / "a");
    ASSERT_NE(server.port(), 0);
    const auto ann = anonymous(server.url());
    ASSERT_FALSE(ann.token.empty());
    const std::string own = ann.uid + "/SaveData";

    // 50,000 characters in all, less than the 64 KB named in the last case, so it is the depth
    // that stands out and not the size.
    std::string deep = std::string(25000, '[') + std::string(25000, ']');
    std::string wide = "{";
    // The first key goes without a comma, giving {"k0":1,"k1":1 and so on. All of it comes to
    // about 429,000 characters, so its size may be refused before its keys are counted.
    for (int i = 0; i < 40000; ++i)
        wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    wide += "}";
    const std::string longKey(3000, 'k');
    struct Case {
        const char* name;
        std::string route;
        std::string body;
        // Whether ann's token goes along. The case without one still expects 400 or 413 and not
        // 401, so the body is judged before the session.
        bool token;
    };
    const std::vector<Case> cases = {
        {"deep value, no token", "/write", R"({"db":"main","path":")" + own + R"(","value":)" + deep + "}", false},
        {"deep value", "/write", R"({"db":"main","path":")" + own + R"(","value":)" + deep + "}", true},
        {"deep arguments", "/call", R"({"name":"saveFriend","requestId":"r","args":)" + deep + "}", true},
        {"value deeper than 32", "/write",
         R"({"db":"main","path":")" + own + R"(","value":)" + std::string(40, '[') + "1" + std::string(40, ']') +
             "}",
         true},
        {"40,000 keys", "/write", R"({"db":"main","path":")" + own + R"(","value":)" + wide + "}", true},
        {"3,000-character key in the path", "/write",
         R"({"db":"main","path":")" + own + "/" + longKey + R"(","value":1})", true},
        {"3,000-character key in the value", "/write",
         R"({"db":"main","path":")" + own + R"(","value":{")" + longKey + R"(":1}})", true},
        {"value over 64 KB", "/write",
         R"({"db":"main","path":")" + own + R"(","value":")" + std::string(70 * 1024, 'x') + R"("})", true},
    };
    for (const Case& c : cases) {
        const Reply r = post(server.url(), c.route, c.body, c.token ? ann.token : std::string());
        EXPECT_TRUE(r.status == 400 || r.status == 413) << c.name << ": " << r.status;
        // Asked after every case, so that a server that went down is reported under the body that
        // did it.
        EXPECT_TRUE(healthy(server.url())) << c.name;
    }

    // A chunked body over the limit is not read to its end.
    {
        httplib::Client client(server.url());
        client.set_read_timeout(20, 0);
        // Counts what the client handed over, which shows how far the upload got even when no
        // answer comes back.
        std::size_t sent = 0;
        const std::string piece(64 * 1024, 'x');
        httplib::Headers auth;
        auth.emplace("Authorization", "Bearer " + ann.token);
        const auto r = client.Post(
            "/write", auth,
            [&](std::size_t, httplib::DataSink& sink) {
                // The opening of a valid write, so that the endless value is what gets refused and
                // not the syntax.
                static const std::string start = R"({"db":"main","path":"x","value":")";
                if (sent == 0) sink.write(start.data(), start.size());
                // The upload would end by itself only at 200 MB, twice the bound checked below.
                if (sent >= 200u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                sent += piece.size();
                // Returns false once the connection no longer takes data, which ends the upload.
                return sink.write(piece.data(), piece.size());
            },
            "application/json");
        // The answer can be lost when the server closes while the client is still sending, so the
        // status is checked only if it came; the byte count is checked either way.
        if (r) EXPECT_EQ(r->status, 413);
        EXPECT_LT(sent, 100u * 1024 * 1024);
    }
    // And a chunked body on a route that reads no JSON is refused before it is read.
    {
        httplib::Client client(server.url());
        std::size_t sent = 0;
        const auto r = client.Post(
            "/admin", httplib::Headers{},
            [&](std::size_t, httplib::DataSink& sink) {
                if (sent >= 50u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                sent += 65536;
                // The temporary string lives until the whole expression ends, so its data stays
                // valid during the write.
                return sink.write(std::string(65536, 'x').data(), 65536);
            },
            "application/octet-stream");
        if (r) EXPECT_EQ(r->status, 411);
        EXPECT_LT(sent, 40u * 1024 * 1024);
    }
    EXPECT_TRUE(healthy(server.url()));
    const std::string fine = R"({"db":"main","path":")" + own + R"(/coins","value":5})";
    EXPECT_EQ(post(server.url(), "/write", fine, ann.token).status, 200);
}

TEST_F(HostileServer, AFeedNeedsASessionAndShowsAPlayerOnlyWhatItMayRead) {
    InProcess server(settingsFor(database));
    ASSERT_TRUE(server.started());
    const auto ann = anonymous(server.url());
    const auto bob = anonymous(server.url());
    EXPECT_EQ(feed(server.url(), "", 0, 2).first, 401);
    EXPECT_EQ(feed(server.url(), "forged", 0, 2).first, 401);

    // Without this the feed from 0 below might be told to read again and not show the early
    // writes.
    ASSERT_TRUE(logRead(server.url(), ann));
    auto write = [&](const cloud::Session& who, const std::string& key) {
        return writeSaved(server.url(), who, key);
    };
    ASSERT_EQ(write(ann, "early"), 200);
    ASSERT_EQ(write(bob, "early"), 200);
    // The early writes are already made when the feed opens; these come about 300 ms later, within
    // its two seconds, so both past and live events are covered.
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        write(ann, "late");
        write(bob, "late");
    });
    const auto [status, text] = feed(server.url(), ann.token, 0, 2);
    later.join();
    EXPECT_EQ(status, 200);
    EXPECT_NE(text.find(ann.uid + "/SaveData/early"), std::string::npos) << text;
    EXPECT_NE(text.find(ann.uid + "/SaveData/late"), std::string::npos) << text;
    // Looks for the uid alone, so any path of bob's, early or late, would fail the test.
    EXPECT_EQ(text.find(bob.uid), std::string::npos) << text;
}

TEST_F(HostileServer, HundredsOfIdleFeedsLeaveTheServerAnswering) {
    InProcess server(settingsFor(database));
    ASSERT_TRUE(server.started());
    const auto ann = anonymous(server.url());
    constexpr int kFeeds = 300;
    std::vector<int> sockets;
    for (int i = 0; i < kFeeds; ++i) {
        // Plain sockets cost one descriptor each, where an httplib feed would hold a thread for as
        // long as it is open.
        const int fd = connectTo(server.server().port());
        ASSERT_GE(fd, 0);
        const std::string request = feedRequest(ann.token);
        ASSERT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        sockets.push_back(fd);
    }
    // The server's own count is awaited, since a finished send does not yet mean that the feed is
    // open.
    EXPECT_TRUE(feedsReach(server.server(), kFeeds)) << server.server().openFeeds();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(healthy(server.url()));
    const std::string body = R"({"db":"main","path":")" + ann.uid + R"(/SaveData/x","value":1})";
    EXPECT_EQ(post(server.url(), "/write", body, ann.token).status, 200);
    for (int fd : sockets)
        ::close(fd);
}

// A feed asked for on a connection that served a request first, sent after the answer came or
// together with the first request, is an open feed like any other and hears a write at once.
TEST_F(HostileServer, AFeedOnAConnectionThatServedARequestIsKeptByTheEventLoop) {
    InProcess server(settingsFor(database));
    ASSERT_TRUE(server.started());
    const auto ann = anonymous(server.url());
    ASSERT_TRUE(logRead(server.url(), ann));
    const std::string health = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "sent together" : "sent after the answer");
        const int fd = connectTo(server.server().port());
        ASSERT_GE(fd, 0);
        // Sent together, the feed request may already lie in the server's buffer when it answers
        // the first one, and must not be lost there.
        const std::string first = together ? health + feedRequest(ann.token) : health;
        ASSERT_EQ(::send(fd, first.data(), first.size(), 0), static_cast<ssize_t>(first.size()));
        std::string got;
        // The brace closes the JSON answer to /health, so in the other round the feed request
        // leaves only after that answer.
        ASSERT_TRUE(readUntil(fd, got, "}")) << got;
        if (!together) {
            const std::string second = feedRequest(ann.token);
            ASSERT_EQ(::send(fd, second.data(), second.size(), 0), static_cast<ssize_t>(second.size()));
        }
        ASSERT_TRUE(readUntil(fd, got, "text/event-stream")) << got;
        EXPECT_TRUE(feedsReach(server.server(), 1)) << server.server().openFeeds();
        // The feed starts from 0 and may replay the earlier round's write, so each round needs a
        // key of its own to prove that it heard the new one.
        const std::string key = together ? "together" : "after";
        ASSERT_EQ(writeSaved(server.url(), ann, key), 200);
        EXPECT_TRUE(readUntil(fd, got, ann.uid + "/SaveData/" + key)) << got;
        ::close(fd);
        // The next round expects exactly one open feed, so this one has to be gone first.
        EXPECT_TRUE(feedsReach(server.server(), 0)) << server.server().openFeeds();
    }
}

// With its own certificate the server keeps its feeds on the event loop too, each opened on a new
// connection or after a request on a kept-alive one, and each hears a write.
TEST_F(HostileServer, FeedsOverTlsAreKeptByTheEventLoop) {
    const std::string certificate = (folder.path() / "certificate.pem").string();
    const std::string key = (folder.path() / "key.pem").string();
    // Needs the openssl command on the machine. The key is left unencrypted, so no passphrase is
    // asked for.
    ASSERT_EQ(
        std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                     "-subj /CN=127.0.0.1 -keyout " +
                     key + " -out " + certificate + " 2>/dev/null")
                        .c_str()),
        0);
    auto settings = settingsFor(database);
    settings.certificate = certificate;
    settings.privateKey = key;
    InProcess server(settings);
    ASSERT_TRUE(server.started());
    const auto ann = anonymous(server.url());
    ASSERT_FALSE(ann.token.empty());
    ASSERT_TRUE(logRead(server.url(), ann));

    constexpr int kFeeds = 20;
    std::atomic<int> heard{0};
    std::vector<std::thread> feeds;
    // Runs to kFeeds inclusive: 20 feeds on new connections and a 21st, i == 20, on a connection
    // that served /health first. Hence kFeeds + 1 below.
    for (int i = 0; i <= kFeeds; ++i)
        feeds.emplace_back([&, keptAlive = i == kFeeds] {
            httplib::Client client = clientOf(server.url(), 10);
            client.set_keep_alive(keptAlive);
            if (keptAlive && !client.Get("/health")) return;
            if (feedOn(client, ann.token, 0, 10, "/SaveData/heard").second.find("/SaveData/heard") !=
                std::string::npos)
                ++heard;
        });
    // Waiting for all 21 before the write means that each hears it on an open feed.
    EXPECT_TRUE(feedsReach(server.server(), kFeeds + 1)) << server.server().openFeeds();
    EXPECT_TRUE(healthy(server.url()));
    EXPECT_EQ(writeSaved(server.url(), ann, "heard"), 200);
    for (auto& t : feeds)
        t.join();
    EXPECT_EQ(heard, kFeeds + 1);
}

TEST_F(HostileServer, ALinkNeedsASessionAndLeadsToAWebPageOnly) {
    InProcess server(settingsFor(database));
    ASSERT_TRUE(server.started());
    const auto ann = anonymous(server.url());
    EXPECT_EQ(post(server.url(), "/link", R"({"longLink":"https://pawville.link/?invitedby=x"})").status, 401);
    // Each goes with a valid session, so the 400 is about the link: script and data schemes, one
    // in mixed case, an address without a scheme and an empty one.
    for (const char* link : {"javascript:alert(1)", "JavaScript://x%0aalert(1)", "data:text/html,x", "//evil", ""})
        EXPECT_EQ(post(server.url(), "/link", Tree{{"longLink", link}}.dump(), ann.token).status, 400) << link;
    const Reply made = post(server.url(), "/link", R"({"longLink":"https://pawville.link/?invitedby=x"})", ann.token);
    ASSERT_EQ(made.status, 200);
    const std::string shortLink = made.body["value"].get<std::string>();
    httplib::Client client(server.url());
    // Keeps the part from "/l/" on, so the request goes to the test server and not to the link's
    // own domain.
    const auto r = client.Get(shortLink.substr(shortLink.find("/l/")).c_str());
    ASSERT_TRUE(r);
    // httplib does not follow redirects unless told to, so the 302 itself can be checked.
    EXPECT_EQ(r->status, 302);
    EXPECT_EQ(r->get_header_value("Location"), "https://pawville.link/?invitedby=x");
}

TEST_F(HostileServer, NewAccountsAreLimitedPerAddressAndAltogetherScoresIncluded) {
    auto settings = settingsFor(database);
    settings.newAccountsPerAddress = 3;
    InProcess server(settings);
    ASSERT_TRUE(server.started());
    // All requests come from one address: three accounts fit the limit, and the fourth is refused
    // on any of the routes that make one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(post(server.url(), "/auth/anonymous", "{}").status, 200);
    EXPECT_EQ(post(server.url(), "/auth/anonymous", "{}").status, 429);
    const std::string account = R"({"id":"g1","name":"g","secret":"s"})";
    EXPECT_EQ(post(server.url(), "/auth/code", account).status, 429);
    // A score is no way around it: its account's first use makes the account.
    EXPECT_EQ(post(server.url(), "/score", R"({"id":"g2","name":"g","secret":"s","board":1,"score":5})").status, 429);

    auto all = settingsFor(database);
    all.newAccountsPerMinute = 2;
    // Runs on the same database but keeps its own count: the three accounts made through the first
    // server do not use up its two.
    InProcess second(all);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(post(second.url(), "/auth/code", account).status, 200);
    // Signing in again with a known account makes none.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(post(second.url(), "/auth/code", account).status, 200);
    // The second new account still fits, which shows that the three repeated sign-ins counted for
    // nothing; the third is refused.
    EXPECT_EQ(post(second.url(), "/auth/anonymous", "{}").status, 200);
    EXPECT_EQ(post(second.url(), "/auth/anonymous", "{}").status, 429);
}

TEST_F(HostileServer, ASecondServerDoesNotStartOnABoundPort) {
    InProcess first(settingsFor(database));
    ASSERT_TRUE(first.started());
    cloud::CloudServer second(settingsFor(database, first.server().port()));
    // start() reports the taken port by returning false, and the first server goes on undisturbed.
    EXPECT_FALSE(second.start());
    EXPECT_TRUE(healthy(first.url()));
}

TEST_F(HostileServer, KeptAliveConnectionsServeRequestAfterRequest) {
    InProcess server(settingsFor(database));
    ASSERT_TRUE(server.started());
    httplib::Client client(server.url());
    client.set_keep_alive(true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) {
        const auto r = client.Get("/health");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    const auto each = (std::chrono::steady_clock::now() - start) / 50;
    // Printed and not checked, so a slow machine does not fail the test.
    std::cout << "kept-alive /health: " << std::chrono::duration<double, std::milli>(each).count() << " ms each\n";
}

} // namespace
} // namespace paw::test
