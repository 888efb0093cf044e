#include "cloud/server/CloudServer.hpp"

#include "cloud/AccessRules.hpp"
#include "cloud/AdminCommands.hpp"
#include "cloud/CloudCore.hpp"
#include "cloud/PostgresStore.hpp"
#include "cloud/Secrets.hpp"
#include "cloud/StorageObjects.hpp"

#include <httplib.h>
#include <pqxx/pqxx>
#include <spdlog/spdlog.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <sstream>

namespace paw::cloud {

namespace {

constexpr std::int64_t kRangeBytes = PostgresStore::kChunkBytes;
constexpr int kLingerMilliseconds = 2;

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

std::uint64_t contentLength(const httplib::Request& req) {
    try {
        return std::stoull(req.get_header_value("Content-Length"));
    } catch (const std::exception&) {
        return 0;
    }
}

// The client address of the request this thread serves.
thread_local std::string currentAddress;

std::string bearer(const httplib::Request& req) {
    const std::string h = req.get_header_value("Authorization");
    constexpr std::string_view kPrefix = "Bearer ";
    return h.rfind(kPrefix, 0) == 0 ? h.substr(kPrefix.size()) : std::string();
}

// A change the feed of `uid` shows: what the rules let it read, and anything that holds its node.
bool shows(const std::optional<std::string>& uid, const Change& c) {
    if (AccessRules::mayRead(uid, c.database, c.path)) return true;
    return uid && c.database == Database::Main && c.path.keys.size() < 1;
}

// Links lead to web pages only: no "javascript:", "data:" or other scheme.
bool webLink(const std::string& link) {
    const auto colon = link.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = link.substr(0, colon);
    for (char& ch : scheme)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (scheme != "https" && scheme != "http") return false;
    const std::string rest = link.substr(colon + 3);
    if (rest.empty() || rest[0] == '/' || rest[0] == '\\') return false;
    for (unsigned char ch : link)
        if (ch < 0x21 || ch == 0x7f) return false;
    return true;
}

// One accepted connection as httplib reads it, beginning with what the event loop already read, on
// a blocking descriptor whose reads and sends time out. It reads ahead into a buffer: httplib takes a
// request's head a byte at a time, a system call each without it. An answer's head and body go out
// in one send (flush), so the client wakes once for it.
class PrefixedStream final : public httplib::Stream {
public:
    PrefixedStream(Socket& socket, std::string prefix, int seconds)
        : socket_(socket), fd_(socket.fd()), in_(std::move(prefix)), seconds_(seconds) {}
    bool is_readable() const override { return buffered() || socket_.pending() || wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }
    ssize_t read(char* ptr, size_t size) override {
        // What was written waits for no read (an interim "100 Continue").
        if (!flush()) return -1;
        if (!buffered()) {
            if (const auto r = receive(); r <= 0) return r;
        }
        const std::size_t n = std::min(size, in_.size() - at_);
        std::copy_n(in_.data() + at_, n, ptr);
        at_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        out_.append(ptr, size);
        if (out_.size() >= kWriteBehind && !flush()) return -1;
        return static_cast<ssize_t>(size);
    }
    // Sends what has been written; false when the connection has ended.
    bool flush() {
        std::size_t sent = 0;
        while (sent < out_.size()) {
            const auto r = socket_.send(out_.data() + sent, out_.size() - sent);
            if (r <= 0) break;
            sent += static_cast<std::size_t>(r);
        }
        const bool all = sent == out_.size();
        out_.clear();
        return all;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(false, ip, port); }
    socket_t socket() const override { return fd_; }
    bool buffered() const { return at_ < in_.size(); }
    // Reads what has come, when nothing is buffered; false when the connection has ended.
    bool fill() { return buffered() || receive() > 0; }
    bool pending() const { return buffered() || socket_.pending(); }
    std::string_view unread() const { return std::string_view(in_).substr(at_); }
    std::string takeUnread() {
        std::string rest(unread());
        in_.clear();
        at_ = 0;
        return rest;
    }

private:
    static constexpr std::size_t kReadAhead = 16 * 1024;
    static constexpr std::size_t kWriteBehind = 64 * 1024;
    ssize_t receive() {
        in_.resize(kReadAhead);
        const auto r = socket_.receive(in_.data(), in_.size());
        in_.resize(r > 0 ? static_cast<std::size_t>(r) : 0);
        at_ = 0;
        return r;
    }
    bool wait(short what) const {
        pollfd p{fd_, what, 0};
        return ::poll(&p, 1, seconds_ * 1000) > 0 && !(p.revents & (POLLERR | POLLNVAL));
    }
    void address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage a{};
        socklen_t len = sizeof a;
        const int r = remote ? ::getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &len)
                             : ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        if (r != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (a.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
            port = ntohs(v4->sin_port);
        } else if (a.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
            port = ntohs(v6->sin6_port);
        }
        ip = text;
    }
    Socket& socket_;
    int fd_;
    std::string in_;
    std::size_t at_ = 0;
    std::string out_;
    int seconds_;
};

// A request given whole as bytes, its answer kept: httplib's parsing and the routes without a socket.
class BytesStream final : public httplib::Stream {
public:
    explicit BytesStream(std::string in) : in_(std::move(in)) {}
    bool is_readable() const override { return at_ < in_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const std::size_t n = std::min(size, in_.size() - at_);
        std::copy_n(in_.data() + at_, n, ptr);
        at_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        out_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return -1; }
    const std::string& written() const { return out_; }

private:
    std::string in_;
    std::size_t at_ = 0;
    std::string out_;
};

// Compares in time that does not depend on where they differ.
bool sameHash(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

// httplib's request handling over the sockets this server accepts itself.
class CloudServer::Http final : public httplib::Server {
public:
    bool serve(httplib::Stream& stream, bool closeAfter, bool& closed) {
        return process_request(stream, closeAfter, closed, nullptr);
    }
};

// One database connection with the core over it.
struct CloudServer::Pooled {
    std::unique_ptr<PostgresStore> store;
    std::unique_ptr<CloudCore> core;
};

// A pooled connection for the length of one request.
class CloudServer::Lease {
public:
    explicit Lease(CloudServer& server) : server_(server), p_(server.take()) {
        if (p_) p_->core->forgetSessions();
    }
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
    if (settings_.database.empty()) return nullptr;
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
    if (p->core) p->core->rememberSessions(true);
    // A write is answered at its commit; this process's numbering thread gives it its number.
    if (p->store) p->store->numberAfterCommit([this] { numbering_->committed(); });
    if (p->core) return p;
    lock.lock();
    --open_;
    poolFree_.notify_one();
    return nullptr;
}

void CloudServer::give(std::unique_ptr<Pooled> p) {
    // A connection the database ended (a restart) is not kept: the next request opens a new one.
    const bool usable = p->store->connected();
    if (!usable) p.reset();
    std::lock_guard lock(poolMutex_);
    if (usable)
        pool_.push_back(std::move(p));
    else
        --open_;
    poolFree_.notify_one();
}

bool CloudServer::prepare() {
    // Only the key's hash stays in memory; the key is never logged.
    const std::string key = adminKey(settings_.adminKeyFile);
    adminKeyHash_ = key.empty() ? std::string() : secretHash(key);
    if (settings_.secure() && !(tls_ = TlsContext::load(settings_.certificate, settings_.privateKey)))
        return false;
    http_ = std::make_unique<Http>();
    http_->set_payload_max_length(kMaxBodyBytes);
    routes();
    return true;
}

std::string CloudServer::answerBytes(std::string request) {
    if (!http_ && !prepare()) return {};
    BytesStream stream(std::move(request));
    bool closed = false;
    static_cast<Http&>(*http_).serve(stream, true, closed);
    return stream.written();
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
    numbering_ = std::make_unique<ChangeNumbering>(settings_.database);
    if (!prepare()) return false;
    // Ended sessions, old auth codes, request results and call counts go in the same hourly round.
    feed_ = std::make_unique<ChangeFeed>(settings_.database, [](PostgresStore& store) {
        CloudCore(store, deviceMilliseconds).purgeExpired();
    });
    // This server accepts, and its event loop keeps the change feeds. Without SO_REUSEPORT: a second
    // server on a bound port fails to start instead of sharing it.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(settings_.port));
    const std::string host = settings_.address == "localhost" ? "127.0.0.1" : settings_.address;
    if (listener_ < 0 || ::inet_pton(AF_INET, host.c_str(), &at.sin_addr) != 1 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        ::listen(listener_, 1024) != 0) {
        port_ = -1;
    } else {
        socklen_t len = sizeof at;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &len);
        port_ = ntohs(at.sin_port);
    }
    if (port_ <= 0) {
        spdlog::error("CloudServer.start: cannot listen on {}:{}", settings_.address, settings_.port);
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
        return false;
    }
    workers_.reset(new httplib::ThreadPool(kThreads));
    loop_ = std::make_unique<FeedLoop>(
        *feed_, [this](const std::string& token, std::int64_t after) { return openFeed(token, after); },
        [this](Socket socket, std::string read) {
            // A queued job is copied: the connection goes along shared.
            auto held = std::make_shared<Socket>(std::move(socket));
            workers_->enqueue([this, held, read = std::move(read)]() mutable {
                serveConnection(std::move(*held), std::move(read));
            });
        },
        [this](std::function<void()> job) { workers_->enqueue(std::move(job)); }, shows);
    spdlog::info("CloudServer: serving {} on {}:{}", settings_.secure() ? "https" : "http", settings_.address,
                 port_);
    return true;
}

void CloudServer::run() {
    while (!stopping_ && listener_ >= 0) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) continue;
        int yes = 1;
        // Headers and body go out as two writes: without this each answer waits for a delayed ack.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        loop_->add(tls_ ? tls_->accept(fd) : Socket(fd, nullptr));
    }
}

void CloudServer::stop() {
    // From a signal's thread and then the destructor: the second waits for the first.
    std::lock_guard once(stopMutex_);
    stopping_ = true;
    if (loop_) loop_->stop();
    if (workers_) workers_->shutdown();
    workers_.reset();
    loop_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
    }
    if (feed_) feed_->stop();
    if (numbering_) numbering_->stop();
}

// Requests one after another on a kept-alive connection, as httplib serves its own; a change feed
// asked for on it goes to the event loop like any other.
void CloudServer::serveConnection(Socket socket, std::string alreadyRead) {
    const int fd = socket.fd();
    // TLS reads on the blocking descriptor itself: a client that stops mid-record is given up on.
    const timeval limit{kRequestSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    PrefixedStream stream(socket, std::move(alreadyRead), kRequestSeconds);
    for (;;) {
        bool closed = false;
        const bool served = !stopping_ && static_cast<Http&>(*http_).serve(stream, stopping_, closed);
        if (!stream.flush() || !served || closed) break;
        // The connection waits for its next request on the event loop, not on this thread, unless
        // it comes at once (a client's next call): two thread hand-offs a request saved.
        bool next = stream.pending();
        if (!next) {
            pollfd p{fd, POLLIN, 0};
            next = ::poll(&p, 1, kLingerMilliseconds) > 0 && !(p.revents & (POLLHUP | POLLERR));
        }
        if (next && !stream.fill()) break;
        if (!next || FeedLoop::mayBeFeed(stream.unread())) {
            std::string unread = stream.takeUnread();
            socket.setBlocking(false);
            loop_->add(std::move(socket), std::move(unread));
            return;
        }
    }
    ::shutdown(fd, SHUT_RDWR);
}

FeedLoop::Opened CloudServer::openFeed(const std::string& token, std::int64_t after) {
    FeedLoop::Opened result;
    Lease lease(*this);
    if (!lease) {
        result.status = 503;
        result.error = "the database is not available";
        return result;
    }
    if (token.empty() && !settings_.sessionlessClients) {
        result.error = "the feed needs a session";
        return result;
    }
    if (!token.empty()) {
        result.uid = lease.core().sessionUid(token);
        if (!result.uid) {
            result.error = "the session is not valid";
            return result;
        }
    }
    result.pathless = !result.uid;
    result.status = 200;
    result.reached = after;
    if (result.pathless) {
        // Without a path: a reader behind reads everything again, then hears what changes.
        const std::int64_t last = lease.store().lastChange();
        if (last > after) result.backlog = {Change{last, Database::Main, {}}, Change{last, Database::World, {}}};
        result.reached = std::max(after, last);
        return result;
    }
    bool missed = false;
    result.backlog = feed_->after(after, std::chrono::milliseconds(0), missed);
    if (missed) {
        const std::int64_t first = lease.store().firstChange();
        if (first == 0 || first > after + 1) {
            result.reset = true;
            result.reached = lease.store().lastChange();
            result.backlog.clear();
        } else {
            result.backlog = lease.store().changesAfter(after, 20000);
        }
    }
    return result;
}

bool CloudServer::mayMakeAccount(const std::string& address) {
    const std::int64_t now = deviceMilliseconds();
    constexpr std::int64_t kMinute = 60 * 1000;
    std::lock_guard lock(accountsMutex_);
    auto& mine = newAccounts_[address];
    while (!mine.empty() && mine.front() <= now - kMinute)
        mine.pop_front();
    while (!allNewAccounts_.empty() && allNewAccounts_.front() <= now - kMinute)
        allNewAccounts_.pop_front();
    if (static_cast<int>(mine.size()) >= settings_.newAccountsPerAddress ||
        static_cast<int>(allNewAccounts_.size()) >= settings_.newAccountsPerMinute)
        return false;
    mine.push_back(now);
    allNewAccounts_.push_back(now);
    // Addresses quiet for a minute are forgotten.
    if (newAccounts_.size() > 10000)
        std::erase_if(newAccounts_, [&](const auto& e) { return e.second.empty() || e.second.back() <= now - kMinute; });
    return true;
}

// A token the store does not know was forged or has ended: nothing is done for it.
bool CloudServer::sessionHolds(CloudCore& core, const std::string& token, httplib::Response& res) {
    if (token.empty() || core.sessionUid(token)) return true;
    refuse(res, 401, CloudCore::kSessionNotValid);
    return false;
}

void CloudServer::routes() {
    using httplib::Request;
    using httplib::Response;
    // Routes that read their body themselves, up to the limit, chunked or not.
    static const std::set<std::string> kPosted = {"/auth/code", "/auth/signin", "/auth/anonymous", "/auth/signout",
                                                  "/score", "/read", "/write", "/call", "/remote", "/link",
                                                  "/link/resolve", "/links/take"};
    // Any other route would read a chunked body whole before its handler runs: it is refused.
    http_->set_pre_routing_handler([](const Request& req, Response& res) {
        if (req.has_header("Transfer-Encoding") && !(req.method == "POST" && kPosted.count(req.path))) {
            res.set_header("Connection", "close");
            refuse(res, 411, "a body here needs its length");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // A JSON body in, the core's answer out; no token, id or name reaches the log. The body's size,
    // nesting and width are checked before it is parsed, so no input can make the parse deep or slow.
    // `check`, when given, sees the body before the database does: a refusal, or the body made ready.
    using Check = std::function<std::optional<std::pair<int, std::string>>(Tree& body)>;
    auto post = [this](const std::string& pattern, auto handler, Check check = {}) {
        http_->Post(pattern, [this, pattern, handler, check](const Request& req, Response& res,
                                                             const httplib::ContentReader& content) {
            std::string text;
            bool over = false;
            const bool complete = content([&](const char* data, std::size_t n) {
                if (text.size() + n > kMaxBodyBytes) {
                    over = true;
                    return false;
                }
                text.append(data, n);
                return true;
            });
            // httplib skips a body whose stated length is over the limit without handing it over.
            if (!complete && !over && contentLength(req) > kMaxBodyBytes) over = true;
            if (!complete && !over) return refuse(res, 400, "the body was not read to its end");
            if (over) {
                res.set_header("Connection", "close");
                return refuse(res, 413, "the body is over " + std::to_string(kMaxBodyBytes) + " bytes");
            }
            // The value or arguments sit one level below the body's own object.
            if (const auto why = tooComplex(text, kMaxDepth + 1)) return refuse(res, 400, "the body is " + *why);
            Tree body = Tree::parse(text.empty() ? "{}" : text, nullptr, false);
            if (!body.is_object()) return refuse(res, 400, "the body is not a JSON object");
            if (check)
                if (const auto refusal = check(body)) return refuse(res, refusal->first, refusal->second);
            Lease lease(*this);
            if (!lease) return refuse(res, 503, "the database is not available");
            const std::string token = bearer(req);
            currentAddress = req.remote_addr;
            try {
                // A plain read checks the session in its own trip to the database.
                const bool readsWithSession = pattern == "/read" && body.value("first", 0) <= 0;
                if (!readsWithSession && !sessionHolds(lease.core(), token, res)) return;
                handler(lease.core(), body, token, res);
            } catch (const StoreError& e) {
                spdlog::error("CloudServer {}: {}", pattern, e.what());
                refuse(res, 503, "the database is not available");
            } catch (const pqxx::failure& e) {
                spdlog::error("CloudServer {}: {}", pattern, e.what());
                refuse(res, 503, "the database is not available");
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
        try {
            answer(res, 200, Tree{{"value", lease.store().lastChange()}});
        } catch (const std::exception&) {
            refuse(res, 503, "the database is not available");
        }
    });
    // A game-service account's first use registers it: it counts as a new account.
    auto mayUse = [this](CloudCore& c, const Account& account) {
        return c.knownAccount(account.id) || mayMakeAccount(currentAddress);
    };
    post("/auth/code", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        const Account account = accountOf(b);
        if (!mayUse(c, account)) return refuse(res, 429, "too many new accounts");
        reply(res, c.authCode(account), same);
    });
    post("/auth/signin", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        reply(res, c.signInWithAuthCode(b.value("code", "")), session);
    });
    post("/auth/anonymous", [=, this](CloudCore& c, const Tree&, const std::string&, Response& res) {
        if (!mayMakeAccount(currentAddress)) return refuse(res, 429, "too many new accounts");
        reply(res, c.signInAnonymously(), session);
    });
    post("/auth/signout", [](CloudCore& c, const Tree&, const std::string& token, Response& res) {
        c.signOut(token);
        answer(res, 200, Tree{{"value", true}});
    });
    post("/score", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        const Account account = accountOf(b);
        if (!mayUse(c, account)) return refuse(res, 429, "too many new accounts");
        reply(res, c.reportScore(account, b.value("board", 0), b.value("score", std::int64_t{0})),
              [](Done) { return Tree(true); });
    });
    // Names and scores only: whose they are stays in the store.
    post("/scores", [=](CloudCore& c, const Tree& b, const std::string&, Response& res) {
        reply(res, c.bestScores(accountOf(b), b.value("board", 0), b.value("limit", 0)),
              [](const std::vector<ScoreLine>& lines) {
                  Tree out = Tree::array();
                  for (const ScoreLine& line : lines)
                      out.push_back(Tree{{"name", line.name}, {"score", line.score}});
                  return out;
              });
    });
    post("/read", [=](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
        const auto at = dbAndPath(b);
        if (!at) return refuse(res, 400, "invalid path");
        // "first": N asks for the first N children only, an index range in the store.
        const int first = b.value("first", 0);
        reply(res,
              first > 0 ? c.readFirst(token, at->first, at->second, first)
                        : c.read(token, at->first, at->second),
              same);
    });
    // The value's keys, size and depth are checked, and it is made canonical, before the database.
    const Check writable = [=](Tree& b) -> std::optional<std::pair<int, std::string>> {
        const auto at = dbAndPath(b);
        const auto value = b.contains("value") ? canonical(b["value"]) : std::optional<Tree>(Tree());
        if (!at || !value) return std::pair{400, std::string("invalid value or path")};
        std::string why;
        if (!withinLimits(*value, at->second.text().size(), why)) return std::pair{400, why};
        if (renderRaw(*value).size() > kMaxRawBytes) return std::pair{413, std::string("a value over 64 KB")};
        b["value"] = *value;
        return std::nullopt;
    };
    post(
        "/write",
        [=](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
            const auto at = dbAndPath(b);
            reply(res, c.write(token, at->first, at->second, b["value"]), [](Done) { return Tree(true); });
        },
        writable);
    post("/call", [=](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
        reply(res,
              c.call(token, b.value("name", ""), b.value("args", Tree::object()), b.value("requestId", "")),
              same);
    });
    post("/remote", [=](CloudCore& c, const Tree&, const std::string&, Response& res) {
        reply(res, c.remoteValues(), same);
    });
    post("/link", [=, this](CloudCore& c, const Tree& b, const std::string& token, Response& res) {
        if (token.empty() && !settings_.sessionlessClients) return refuse(res, 401, "a link needs a session");
        const std::string longLink = b.value("longLink", "");
        if (!webLink(longLink)) return refuse(res, 400, "a link leads to an http or https page");
        reply(res, c.shortLink(token, settings_.linkDomain, longLink), same);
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
        if (!webLink(*link)) return refuse(res, 404, "no such link");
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
    // An admin command behind the key. It carries what the admin's files held: the server opens no
    // path it is sent.
    http_->Post("/admin", [this](const Request& req, Response& res) {
        if (adminKeyHash_.empty() ||
            !sameHash(secretHash(req.get_header_value(kAdminKeyHeader)), adminKeyHash_))
            return refuse(res, 401, "admin calls need the admin key");
        const AdminRequest request{Tree::parse(req.get_file_value("request").content, nullptr, false),
                                   req.get_file_value("bytes").content};
        Lease lease(*this);
        if (!lease) return refuse(res, 503, "the database is not available");
        AdminTarget target{lease.store(), lease.core(),
                           [&](const std::string& objectPath, const std::string& bytes) {
                               if (!StorageObjects::under("/", objectPath)) return false;
                               lease.store().putObject(objectPath, bytes);
                               return true;
                           }};
        std::ostringstream out;
        std::ostringstream err;
        const int code = runAdminRequest(request, target, out, err);
        answer(res, 200, Tree{{"value", {{"code", code}, {"out", out.str()}, {"err", err.str()}}}});
    });
}

} // namespace paw::cloud
