/*
 * Turns the core's requests into JSON posts through one shared client, and the server's change
 * stream into a queue the caller drains. ask() does the posting, and the typed methods build its
 * body and convert the value it returns. The first changesAfter() starts a thread running
 * listen(), which connects with a client of its own, cuts the stream into events and hands them to
 * take(). The stream position, the queue and the session token pass between the two threads under
 * mutex_. The feed connects once a session token is known, so a sign-in or a request with a token
 * has to come first.
 */
#include "platform/cloud/RemoteCore.hpp"

#include "cloud/ServerAddress.hpp"

#include <httplib.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

namespace {

using cloud::Answer;
using cloud::Failure;
using cloud::FailureKind;
using cloud::Tree;

// Serves both as the pause before the stream is opened again and as the longest wait between two
// looks for a session.
constexpr auto kReconnect = std::chrono::milliseconds(200);
constexpr const char* kCaBundle = "/etc/ssl/certs/ca-certificates.crt";

// Statuses without a case of their own, such as 500, become Unavailable, the kind that
// WindowTracker::feed asks for again. A refusal such as 403 must keep its own kind, or it would be
// repeated at every feed.
FailureKind kindOf(int status) {
    switch (status) {
    case 400:
    case 413:
        return FailureKind::Invalid;
    case 401:
        return FailureKind::Unauthenticated;
    case 403:
        return FailureKind::Permission;
    case 404:
        return FailureKind::NotFound;
    default:
        return FailureKind::Unavailable;
    }
}

// Used for the long-lived request client and for every feed connection, so the timeouts bind the
// stream too: one that stays silent for kRequestSeconds ends, and listen() opens it again.
std::unique_ptr<httplib::Client> clientFor(const std::string& url) {
    auto c = std::make_unique<httplib::Client>(url);
    c->set_connection_timeout(RemoteCore::kRequestSeconds, 0);
    c->set_read_timeout(RemoteCore::kRequestSeconds, 0);
    c->set_write_timeout(RemoteCore::kRequestSeconds, 0);
    // One connection for all requests (a new one each costs more than the request), and no wait
    // for an ack between the head and the body.
    c->set_keep_alive(true);
    c->set_tcp_nodelay(true);
    c->set_ca_cert_path(kCaBundle);
    c->enable_server_certificate_verification(true);
    return c;
}

// A missing field becomes an empty string; remembered() does not store an empty token.
cloud::Session sessionOf(const Tree& v) {
    return {v.value("token", ""), v.value("uid", "")};
}

Tree accountBody(const cloud::Account& a) {
    return {{"id", a.id}, {"name", a.name}, {"secret", a.secret}};
}

// Runs f on a successful value only; a failure passes through with its kind and message unchanged.
template <class T, class F> Answer<T> mapped(const Answer<Tree>& a, F f) {
    if (!a.ok()) return a.failure;
    return f(*a.value);
}

} // namespace

// The address is checked before any object exists, so a RemoteCore holds an address that passed.
// The constructor is private, which is why make_unique cannot be used here.
std::unique_ptr<RemoteCore> RemoteCore::connect(const std::string& url) {
    std::string why;
    auto address = cloud::serverAddress(url, why);
    if (!address) {
        spdlog::error("RemoteCore: {}", why);
        return nullptr;
    }
    return std::unique_ptr<RemoteCore>(new RemoteCore(std::move(*address)));
}

// The client is built from the member, since the parameter has been moved from by then. This
// relies on url_ being declared before client_.
RemoteCore::RemoteCore(std::string url) : url_(std::move(url)), client_(clientFor(url_)) {}

// The flag is set before the wake-up so that the woken thread sees it, and the join comes before
// any member goes away because listen() uses them. An open stream notices the flag at its next
// chunk or when its read times out. Without a call to changesAfter() there is no thread to join.
RemoteCore::~RemoteCore() {
    stopping_ = true;
    wake_.notify_all();
    if (feed_.joinable()) feed_.join();
}

// Every JSON request passes through here and comes back as a value or a Failure. A token given is
// also kept as the session for the change feed; an empty one sends no Authorization header and
// leaves the stored session alone.
Answer<Tree> RemoteCore::ask(const std::string& route, const Tree& body, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) {
        headers.emplace("Authorization", "Bearer " + token);
        std::lock_guard lock(mutex_);
        session_ = token;
    }
    // The lock is already released here, so a slow request does not hold up the feed thread.
    const auto r = client_->Post(route.c_str(), headers, cloud::renderWire(body), "application/json");
    if (!r) {
        spdlog::warn("RemoteCore {}: no answer from the server ({})", route, httplib::to_string(r.error()));
        return Failure{FailureKind::Unavailable, "the cloud server is not reachable"};
    }
    // Parsing without exceptions: a body that is not JSON gives a discarded value, which fails the
    // is_object() tests below.
    const Tree reply = Tree::parse(r->body, nullptr, false);
    // Success needs both status 200 and a "value" member. A 200 without one falls through to
    // kindOf(200), which is Unavailable.
    if (r->status == 200 && reply.is_object() && reply.contains("value")) return reply["value"];
    const std::string why = reply.is_object() ? reply.value("error", "") : std::string();
    // The server's own words are preferred; a 500 without an "error" text reads "the server
    // answered 500".
    return Failure{kindOf(r->status), why.empty() ? "the server answered " + std::to_string(r->status) : why};
}

Answer<Tree> RemoteCore::read(const std::string& token, cloud::Database db, const cloud::NodePath& path) {
    return ask("/read", {{"db", cloud::databaseName(db)}, {"path", path.text()}}, token);
}

// Shares the route of read(); the added "first" member is what asks for a limited number of
// children.
Answer<Tree> RemoteCore::readFirst(const std::string& token, cloud::Database db, const cloud::NodePath& path,
                                   int limit) {
    return ask("/read", {{"db", cloud::databaseName(db)}, {"path", path.text()}, {"first", limit}}, token);
}

Answer<cloud::Done> RemoteCore::write(const std::string& token, cloud::Database db,
                                      const cloud::NodePath& path, const Tree& value) {
    return mapped<cloud::Done>(
        ask("/write", {{"db", cloud::databaseName(db)}, {"path", path.text()}, {"value", value}}, token),
        [](const Tree&) { return cloud::Done{}; });
}

// A string result is returned bare, without JSON quotes, while any other value is returned as its
// JSON text, so the number 5 becomes "5".
Answer<std::string> RemoteCore::call(const std::string& token, const std::string& name, const Tree& args,
                                     const std::string& requestId) {
    return mapped<std::string>(
        ask("/call", {{"name", name}, {"args", args}, {"requestId", requestId}}, token),
        [](const Tree& v) { return v.is_string() ? v.get<std::string>() : v.dump(); });
}

Answer<std::string> RemoteCore::authCode(const cloud::Account& account) {
    return mapped<std::string>(ask("/auth/code", accountBody(account)),
                               [](const Tree& v) { return v.get<std::string>(); });
}

Answer<cloud::Session> RemoteCore::signInWithAuthCode(const std::string& code) {
    return remembered(mapped<cloud::Session>(ask("/auth/signin", {{"code", code}}), sessionOf));
}

Answer<cloud::Session> RemoteCore::signInAnonymously() {
    return remembered(mapped<cloud::Session>(ask("/auth/anonymous", Tree::object()), sessionOf));
}

// Storing the token is what lets listen() leave its waiting loop. No wake-up is sent, since that
// wait ends by itself after kReconnect and looks again.
Answer<cloud::Session> RemoteCore::remembered(Answer<cloud::Session> session) {
    if (session.ok() && !session.value->token.empty()) {
        std::lock_guard lock(mutex_);
        session_ = session.value->token;
    }
    return session;
}

void RemoteCore::signOut(const std::string& token) {
    ask("/auth/signout", Tree::object(), token);
}

// The account travels in the body in place of a token, so the stored session is not touched.
Answer<cloud::Done> RemoteCore::reportScore(const cloud::Account& account, int board, std::int64_t score) {
    Tree body = accountBody(account);
    body["board"] = board;
    body["score"] = score;
    return mapped<cloud::Done>(ask("/score", body), [](const Tree&) { return cloud::Done{}; });
}

Answer<std::vector<cloud::ScoreLine>> RemoteCore::bestScores(const cloud::Account& account, int board,
                                                             int limit) {
    Tree body = accountBody(account);
    body["board"] = board;
    body["limit"] = limit;
    return mapped<std::vector<cloud::ScoreLine>>(ask("/scores", body), [](const Tree& v) {
        std::vector<cloud::ScoreLine> lines;
        // A value that is not an array gives an empty list, and entries that are not objects are
        // skipped.
        if (v.is_array())
            for (const Tree& line : v)
                if (line.is_object())
                    lines.push_back({line.value("name", ""), line.value("score", std::int64_t{0})});
        return lines;
    });
}

Answer<Tree> RemoteCore::remoteValues() {
    return ask("/remote", Tree::object());
}

// The server makes short links on its own domain.
Answer<std::string> RemoteCore::shortLink(const std::string& token, const std::string&,
                                          const std::string& longLink) {
    return mapped<std::string>(ask("/link", {{"longLink", longLink}}, token),
                               [](const Tree& v) { return v.get<std::string>(); });
}

// A failed request and an answer that is not a string both give nullopt, so the caller cannot tell
// them apart.
std::optional<std::string> RemoteCore::longLink(const std::string& shortLink) {
    const auto a = ask("/link/resolve", {{"link", shortLink}});
    if (!a.ok() || !a.value->is_string()) return std::nullopt;
    return a.value->get<std::string>();
}

// A failed request gives an empty list, the same as when no links are waiting.
std::vector<std::string> RemoteCore::takeLinks(const std::string& installation) {
    std::vector<std::string> links;
    const auto a = ask("/links/take", {{"installation", installation}});
    if (a.ok() && a.value->is_array())
        for (const auto& l : *a.value)
            if (l.is_string()) links.push_back(l.get<std::string>());
    return links;
}

// Reports failure by throwing StoreError, unlike the methods built on ask(), because the plain
// integer it returns has no room for a Failure.
std::int64_t RemoteCore::lastChange() {
    const auto r = client_->Get("/health");
    const Tree reply = r ? Tree::parse(r->body, nullptr, false) : Tree();
    if (!r || r->status != 200 || !reply.is_object() || !reply["value"].is_number_integer())
        throw cloud::StoreError("RemoteCore: the cloud server is not reachable");
    return reply["value"].get<std::int64_t>();
}

// Hands over what the feed thread has queued and never waits for the network. The first call sets
// where the stream starts; later values of seq only filter the queue and do not move the stream.
std::vector<cloud::Change> RemoteCore::changesAfter(std::int64_t seq, int limit) {
    std::lock_guard lock(mutex_);
    // A position of -1 marks a feed that has not been started.
    if (streamAfter_ < 0) {
        streamAfter_ = seq;
        feed_ = std::thread([this] { listen(); });
    }
    std::vector<cloud::Change> out;
    while (!arrived_.empty() && static_cast<int>(out.size()) < limit) {
        // Root changes pass whatever their number, because a reset may carry a lower one than the
        // caller has reached: with seq 90, a reset at 40 still gets through. Other changes at or
        // below seq are dropped without counting towards limit, and what lies beyond limit stays
        // queued.
        if (arrived_.front().seq > seq || arrived_.front().path.isRoot()) out.push_back(arrived_.front());
        arrived_.pop_front();
    }
    return out;
}

// Each round takes a fresh copy of position and token, so a reconnection resumes after the last
// change taken and uses the newest session.
void RemoteCore::listen() {
    while (!stopping_) {
        std::int64_t after = 0;
        httplib::Headers headers;
        {
            std::lock_guard lock(mutex_);
            after = streamAfter_;
            if (!session_.empty()) headers.emplace("Authorization", "Bearer " + session_);
        }
        // Before the game has a session the feed would be refused: wait for one.
        if (headers.empty()) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, kReconnect, [this] { return stopping_.load() || !session_.empty(); });
            continue;
        }
        // A separate client, since the stream occupies its connection for as long as it lasts and
        // requests go on meanwhile.
        auto client = clientFor(url_);
        std::string pending;
        client->Get(
            ("/changes?after=" + std::to_string(after)).c_str(), headers, [&](const char* data, std::size_t n) {
                // Chunks do not follow event borders, so the unfinished tail is kept for the next
                // one. After "A\n\nB" arrives, A is taken and B waits for its own blank line.
                pending.append(data, n);
                for (auto end = pending.find("\n\n"); end != std::string::npos; end = pending.find("\n\n")) {
                    take(pending.substr(0, end));
                    pending.erase(0, end + 2);
                }
                // Returning false makes httplib abandon the stream.
                return !stopping_.load();
            });
        // Reached whenever the stream ends, for whatever reason; the pause keeps an unreachable
        // server from being asked in a tight loop.
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, kReconnect, [this] { return stopping_.load(); });
    }
}

// One event: a change, or word that the log no longer holds what this client missed.
void RemoteCore::take(const std::string& event) {
    std::string name;
    std::string data;
    std::size_t at = 0;
    while (at < event.size()) {
        auto end = event.find('\n', at);
        if (end == std::string::npos) end = event.size();
        const std::string line = event.substr(at, end - at);
        // Lines with other prefixes are ignored, and a second data line would replace the first.
        if (line.rfind("event: ", 0) == 0) name = line.substr(7);
        if (line.rfind("data: ", 0) == 0) data = line.substr(6);
        at = end + 1;
    }
    const Tree t = Tree::parse(data, nullptr, false);
    if (!t.is_object() || !t["seq"].is_number_integer()) return;
    const std::int64_t seq = t["seq"].get<std::int64_t>();
    std::lock_guard lock(mutex_);
    if (name == "reset") {
        // Every listener reads its node again and reports what differs.
        arrived_.push_back({seq, cloud::Database::Main, {}});
        arrived_.push_back({seq, cloud::Database::World, {}});
        // Set without comparison, so a reset can also move the position backwards.
        streamAfter_ = seq;
        return;
    }
    const auto db = cloud::databaseNamed(t.value("db", ""));
    auto path = cloud::NodePath::parse(t.value("path", ""));
    // Drops what was already taken: at position 7, an event numbered 7 is ignored and 8 is queued.
    // An unknown database or unreadable path is ignored too, without moving the position.
    if (!db || !path || seq <= streamAfter_) return;
    arrived_.push_back({seq, *db, std::move(*path)});
    streamAfter_ = seq;
}

// Asks for zero bytes and reads the total from a response header, so the object itself need not be
// transferred. A missing or non-numeric header makes stoll throw, which becomes nullopt.
std::optional<std::int64_t> RemoteCore::objectSize(const std::string& objectPath) {
    const auto r = client_->Get(("/storage/" + objectPath + "?count=0").c_str());
    if (!r || r->status != 200) return std::nullopt;
    try {
        return std::stoll(r->get_header_value("X-Object-Size"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A failure gives an empty string, which looks the same as an empty range.
std::string RemoteCore::objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count) {
    const auto r = client_->Get(
        ("/storage/" + objectPath + "?from=" + std::to_string(from) + "&count=" + std::to_string(count))
            .c_str());
    if (!r || r->status != 200) return {};
    return r->body;
}

} // namespace paw::platform
