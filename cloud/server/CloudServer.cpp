#include "cloud/server/CloudServer.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/PostgresStore.hpp"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <fstream>

namespace paw::cloud {

namespace {

constexpr std::int64_t kRangeBytes = PostgresStore::kChunkBytes;
constexpr auto kStreamWait = std::chrono::seconds(1);
constexpr int kStreamBatch = 500;

std::int64_t deviceMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int statusOf(FailureKind kind) {
    switch (kind) {
    case FailureKind::Permission:
        return 403;
    case FailureKind::Invalid:
        return 400;
    case FailureKind::Unauthenticated:
        return 401;
    case FailureKind::NotFound:
        return 404;
    case FailureKind::Unavailable:
        break;
    }
    return 503;
}

void answer(httplib::Response& res, int status, const Tree& body) {
    res.status = status;
    res.set_content(renderWire(body), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& why) {
    answer(res, status, Tree{{"error", why}});
}

std::string bearer(const httplib::Request& req) {
    const std::string h = req.get_header_value("Authorization");
    constexpr std::string_view kPrefix = "Bearer ";
    return h.rfind(kPrefix, 0) == 0 ? h.substr(kPrefix.size()) : std::string();
}

std::string sseOf(const Change& c) {
    return "id: " + std::to_string(c.seq) + "\ndata: " +
           renderWire(Tree{{"seq", c.seq}, {"db", databaseName(c.database)}, {"path", c.path.text()}}) +
           "\n\n";
}

// The admin key's file: one line, never logged; none named or an empty file means no admin calls.
std::string readKey(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::ifstream in(file);
    std::string key;
    std::getline(in, key);
    return key;
}

bool sameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

// One database connection with the core over it.
struct CloudServer::Pooled {
    std::unique_ptr<PostgresStore> store;
    std::unique_ptr<CloudCore> core;
};

// A pooled connection for the length of one request.
class CloudServer::Lease {
public:
    explicit Lease(CloudServer& server) : server_(server), p_(server.take()) {}
    ~Lease() {
        if (p_) server_.give(std::move(p_));
    }
    explicit operator bool() const { return p_ != nullptr; }
    CloudCore& core() { return *p_->core; }
    PostgresStore& store() { return *p_->store; }

private:
    CloudServer& server_;
    std::unique_ptr<Pooled> p_;
};

CloudServer::CloudServer(ServerSettings settings) : settings_(std::move(settings)) {}

CloudServer::~CloudServer() {
    stop();
}

std::unique_ptr<CloudServer::Pooled> CloudServer::take() {
    std::unique_lock lock(poolMutex_);
    poolFree_.wait(lock, [&] { return !pool_.empty() || open_ < kConnections; });
    if (!pool_.empty()) {
        auto p = std::move(pool_.back());
        pool_.pop_back();
        return p;
    }
    ++open_;
    lock.unlock();
    auto p = std::make_unique<Pooled>();
    p->store = PostgresStore::open(settings_.database);
    if (p->store)
        p->core = std::make_unique<CloudCore>(*p->store, deviceMilliseconds, GiftRules(settings_.giftItems));
    if (p->core) return p;
    lock.lock();
    --open_;
    poolFree_.notify_one();
    return nullptr;
}

void CloudServer::give(std::unique_ptr<Pooled> p) {
    std::lock_guard lock(poolMutex_);
    pool_.push_back(std::move(p));
    poolFree_.notify_one();
}

bool CloudServer::start() {
    {
        // Makes or migrates the schema, or finds one newer than this build: then it does not serve.
        Lease first(*this);
        if (!first) {
            spdlog::error("CloudServer.start: the database cannot be used");
            return false;
        }
    }
    adminKey_ = readKey(settings_.adminKeyFile);
    if (settings_.secure())
        http_ =
            std::make_unique<httplib::SSLServer>(settings_.certificate.c_str(), settings_.privateKey.c_str());
    else
        http_ = std::make_unique<httplib::Server>();
    if (!http_->is_valid()) {
        spdlog::error("CloudServer.start: the certificate or its key cannot be used");
        return false;
    }
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_payload_max_length(kMaxBodyBytes);
    http_->set_read_timeout(kRequestSeconds, 0);
    http_->set_write_timeout(kRequestSeconds, 0);
    routes();
    port_ = settings_.port == 0
                ? http_->bind_to_any_port(settings_.address)
                : (http_->bind_to_port(settings_.address, settings_.port) ? settings_.port : -1);
    if (port_ <= 0) {
        spdlog::error("CloudServer.start: cannot listen on {}:{}", settings_.address, settings_.port);
        return false;
    }
    feed_ = std::make_unique<ChangeFeed>(settings_.database);
    spdlog::info("CloudServer: serving {} on {}:{}", settings_.secure() ? "https" : "http", settings_.address,
                 port_);
    return true;
}

void CloudServer::run() {
    if (http_) http_->listen_after_bind();
}

void CloudServer::stop() {
    if (feed_) feed_->stop();
    if (http_) http_->stop();
}

void CloudServer::routes() {
    using httplib::Request;
    using httplib::Response;
    // A JSON body in, the core's answer out; no token, id or name reaches the log.
    auto post = [this](const std::string& pattern, auto handler) {
        http_->Post(pattern, [this, pattern, handler](const Request& req, Response& res) {
            const Tree body = Tree::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
            if (!body.is_object()) return refuse(res, 400, "the body is not a JSON object");
            Lease lease(*this);
            if (!lease) return refuse(res, 503, "the database is not available");
            const std::string token = bearer(req);
            // A token the store does not know was forged or has ended: nothing is done for it.
            if (!token.empty() && !lease.core().sessionUid(token))
                return refuse(res, 401, "the session is not valid");
            try {
                handler(lease.core(), body, token, res);
            } catch (const std::exception& e) {
                spdlog::error("CloudServer {}: {}", pattern, e.what());
                refuse(res, 400, "the request is not understood");
            }
        });
    };
    auto reply = [](Response& res, const auto& a, auto toJson) {
        if (a.ok())
            answer(res, 200, Tree{{"value", toJson(*a.value)}});
        else
            refuse(res, statusOf(a.failure.kind), a.failure.message);
    };
    auto same = [](const auto& v) { return Tree(v); };
    auto session = [](const Session& s) { return Tree{{"token", s.token}, {"uid", s.uid}}; };
    auto dbAndPath = [](const Tree& body) -> std::optional<std::pair<Database, NodePath>> {
        const auto db = databaseNamed(body.value("db", ""));
        auto path = NodePath::parse(body.value("path", ""));
        if (!db || !path) return std::nullopt;
        return std::pair{*db, std::move(*path)};
    };
    auto accountOf = [](const Tree& body) {
        return Account{body.value("id", ""), body.value("name", ""), body.value("secret", "")};
    };

    http_->Get("/health", [this](const Request&, Response& res) {
        Lease lease(*this);
        if (!lease) return refuse(res, 503, "the database is not available");
        answer(res, 200, Tree{{"value", lease.store().lastChange()}});
    });
    http_->Get("/changes", [this](const Request& req, Response& res) { stream(req, res); });
    post("/auth/code", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        reply(res, c.authCode(accountOf(b)), same);
    });
    post("/auth/signin", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        reply(res, c.signInWithAuthCode(b.value("code", "")), session);
    });
    post("/auth/anonymous", [=](CloudCore& c, const Tree&, const std::string&, Response& res) {
        reply(res, c.signInAnonymously(), session);
    });
    post("/auth/signout", [](CloudCore& c, const Tree&, const std::string& token, Response& res) {
        c.signOut(token);
        answer(res, 200, Tree{{"value", true}});
    });
    post("/score", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        reply(res, c.reportScore(accountOf(b), b.value("board", 0), b.value("score", std::int64_t{0})),
              [](Done) { return Tree(true); });
    });
    post("/read", [=](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
        const auto at = dbAndPath(b);
        if (!at) return refuse(res, 400, "invalid path");
        reply(res, c.read(token, at->first, at->second), same);
    });
    post("/write", [=](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
        const auto at = dbAndPath(b);
        const auto value = b.contains("value") ? canonical(b["value"]) : std::optional<Tree>(Tree());
        if (!at || !value) return refuse(res, 400, "invalid value or path");
        reply(res, c.write(token, at->first, at->second, *value), [](Done) { return Tree(true); });
    });
    post("/call", [=](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
        reply(res,
              c.call(token, b.value("name", ""), b.value("args", Tree::object()), b.value("requestId", "")),
              same);
    });
    post("/remote", [=](CloudCore& c, const Tree&, const std::string&, Response& res) {
        reply(res, c.remoteValues(), same);
    });
    post("/link", [=, this](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        reply(res, c.shortLink(settings_.linkDomain, b.value("longLink", "")), same);
    });
    post("/link/resolve", [](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        const auto link = c.longLink(b.value("link", ""));
        answer(res, 200, Tree{{"value", link ? Tree(*link) : Tree()}});
    });
    post("/links/take", [](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        answer(res, 200, Tree{{"value", c.takeLinks(b.value("installation", ""))}});
    });
    http_->Get(R"(/l/([A-Za-z0-9]+))", [this](const Request& req, Response& res) {
        Lease lease(*this);
        if (!lease) return refuse(res, 503, "the database is not available");
        const auto link = lease.core().longLink(settings_.linkDomain + "/l/" + req.matches[1].str());
        if (!link) return refuse(res, 404, "no such link");
        res.set_redirect(*link);
    });
    // Storage by byte ranges (?from=&count=, at most one chunk): the client resumes after what it has.
    http_->Get(R"(/storage/(.+))", [this](const Request& req, Response& res) {
        Lease lease(*this);
        if (!lease) return refuse(res, 503, "the database is not available");
        const std::string path = req.matches[1].str();
        const auto size = lease.store().objectSize(path);
        if (!size) return refuse(res, 404, "no such object");
        std::int64_t from = 0;
        std::int64_t count = kRangeBytes;
        try {
            if (req.has_param("from")) from = std::stoll(req.get_param_value("from"));
            if (req.has_param("count"))
                count = std::min<std::int64_t>(count, std::stoll(req.get_param_value("count")));
        } catch (const std::exception&) {
            return refuse(res, 400, "'from' and 'count' are byte counts");
        }
        if (from < 0 || from > *size || count < 0) return refuse(res, 416, "the range is outside the object");
        res.set_header("X-Object-Size", std::to_string(*size));
        res.set_content(lease.store().objectBytes(path, from, std::min(count, *size - from)),
                        "application/octet-stream");
    });
    http_->Post("/admin/clock", [this](const Request& req, Response& res) {
        if (adminKey_.empty() || !sameKey(req.get_header_value("X-Admin-Key"), adminKey_))
            return refuse(res, 401, "admin calls need the admin key");
        const Tree body = Tree::parse(req.body, nullptr, false);
        Lease lease(*this);
        if (!lease) return refuse(res, 503, "the database is not available");
        if (!body.is_object() || !body.contains("advance")) return refuse(res, 400, "'advance' is needed");
        lease.core().advanceServerTime(body.value("advance", std::int64_t{0}));
        answer(res, 200, Tree{{"value", lease.core().serverTime()}});
    });
}

// The change feed as server-sent events after the client's last sequence; a client so far behind
// that the log no longer holds what it missed is told to read its nodes again.
void CloudServer::stream(const httplib::Request& req, httplib::Response& res) {
    std::int64_t after = 0;
    try {
        after = std::stoll(req.get_param_value("after"));
    } catch (const std::exception&) {
        return refuse(res, 400, "'after' is not a sequence number");
    }
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider("text/event-stream", [this, after](std::size_t,
                                                                        httplib::DataSink& sink) mutable {
        bool missed = false;
        std::vector<Change> changes = feed_->after(after, kStreamWait, missed);
        if (missed) {
            Lease lease(*this);
            if (!lease) return false;
            const std::int64_t first = lease.store().firstChange();
            if (first == 0 || first > after + 1) {
                after = lease.store().lastChange();
                const std::string reset = "event: reset\ndata: " + renderWire(Tree{{"seq", after}}) + "\n\n";
                return sink.write(reset.data(), reset.size());
            }
            changes = lease.store().changesAfter(after, kStreamBatch);
        }
        std::string out;
        for (const Change& c : changes)
            out += sseOf(c);
        if (!changes.empty()) after = changes.back().seq;
        // A comment keeps a quiet stream open and finds a client that has gone.
        if (out.empty()) out = ":\n\n";
        return sink.is_writable() && sink.write(out.data(), out.size());
    });
}

} // namespace paw::cloud
