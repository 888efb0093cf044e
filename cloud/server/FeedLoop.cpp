/*
 * One thread waits with epoll on the connections it holds, tells change feeds from other requests
 * and keeps the feeds supplied with new entries. A socket enters through `add`, has its head read
 * in `readHead`, and then either goes to `serve_` or has its feed decided by `open_` in a task
 * given to `work_`. Other threads touch no connection: they leave sockets and decisions in two
 * lists under `inboxMutex_` and call `wake`. Each turn handles socket events, then new sockets,
 * then decisions, and ends in `pump`, which sends what the log has gained since `last_`.
 */
#include "cloud/server/FeedLoop.hpp"

#include "cloud/Tree.hpp"

#include <spdlog/spdlog.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace paw::cloud {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kRoute = "GET /changes";
constexpr int kTickMilliseconds = 50;

// Frames data as one HTTP chunk, its size in hex: the three bytes ":\n\n" become "3\r\n:\n\n\r\n".
// Data must not be empty, because a chunk of size 0 ends the whole response.
std::string chunk(const std::string& data) {
    char size[20];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

// The lambda takes an unsigned char because `std::tolower` is undefined for negative values, which
// a plain char above 127 can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

std::string FeedLoop::sseOf(const Change& c) {
    return "id: " + std::to_string(c.seq) + "\ndata: " +
           renderWire(Tree{{"seq", c.seq}, {"db", databaseName(c.database)}, {"path", c.path.text()}}) +
           "\n\n";
}

std::string FeedLoop::resetEvent(std::int64_t seq) {
    return "event: reset\ndata: " + renderWire(Tree{{"seq", seq}}) + "\n\n";
}

// A connection starts in Head. A feed's goes on to Deciding while a worker looks, then to Open, or
// to Closing when refused; any other request leaves the map straight from Head.
struct FeedLoop::Connection {
    Socket socket;
    int fd = -1;
    enum class State { Head, Deciding, Open, Closing } state = State::Head;
    std::string in;
    std::string out;
    Clock::time_point since = Clock::now();
    Clock::time_point lastWrite = Clock::now();
    std::optional<std::string> uid;
    bool pathless = false;
    // The highest sequence number already dealt with for this reader, including entries it may not
    // see. Whatever is at or below it is skipped, which prevents sending twice.
    std::int64_t after = 0;
    // Whether epoll now watches this socket for EPOLLOUT; it must agree with the registration,
    // since `watch` does nothing when it sees no change.
    bool wantsOut = false;
};

FeedLoop::FeedLoop(ChangeFeed& feed, Open open, Serve serve, Work work, Shows shows)
    : feed_(feed), open_(std::move(open)), serve_(std::move(serve)), work_(std::move(work)),
      shows_(std::move(shows)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = wakeFd_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wakeFd_, &ev);
    // Set only once `wakeFd_` exists, because an arrival may call `wake` from then on.
    feed_.onArrival([this] { wake(); });
    thread_ = std::thread([this] { run(); });
}

FeedLoop::~FeedLoop() {
    stop();
    connections_.clear();
    std::lock_guard lock(inboxMutex_);
    accepted_.clear();
    ::close(wakeFd_);
    ::close(epoll_);
}

// The flag is set before the wake, so the loop finds it as soon as it leaves epoll_wait. A second
// call, as from the destructor, finds the thread already joined.
void FeedLoop::stop() {
    feed_.onArrival({});
    stopping_ = true;
    wake();
    if (thread_.joinable()) thread_.join();
}

std::size_t FeedLoop::openFeeds() {
    return feeds_;
}

// An eventfd adds up its writes, so many wakes before the next turn cost one read. The result can
// be ignored: a full counter is readable anyway.
void FeedLoop::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wakeFd_, &one, sizeof one);
}

void FeedLoop::add(Socket socket, std::string alreadyRead) {
    if (socket.fd() < 0) return;
    {
        std::lock_guard lock(inboxMutex_);
        accepted_.emplace_back(std::move(socket), std::move(alreadyRead));
    }
    wake();
}

// Erasing destroys the Connection, so a caller must not touch its reference afterwards. The
// descriptor leaves epoll first, while it is still open.
void FeedLoop::close(int fd) {
    const auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    if (it->second.state == Connection::State::Open) --feeds_;
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    connections_.erase(it);
}

void FeedLoop::run() {
    std::vector<epoll_event> events(512);
    while (!stopping_) {
        // The timeout brings `pump` round even when nothing happens, which the head deadline and
        // the quiet comments depend on.
        const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), kTickMilliseconds);
        for (int i = 0; i < n; ++i) {
            const int fd = events[static_cast<std::size_t>(i)].data.fd;
            const auto what = events[static_cast<std::size_t>(i)].events;
            if (fd == wakeFd_) {
                // Reading sets the counter back to zero; left unread, it would make epoll_wait
                // return at once on each turn.
                std::uint64_t count = 0;
                [[maybe_unused]] const auto r = ::read(wakeFd_, &count, sizeof count);
                continue;
            }
            const auto it = connections_.find(fd);
            if (it == connections_.end()) continue;
            Connection& c = it->second;
            // EPOLLOUT counts here too, because an unfinished handshake may be waiting to write
            // rather than to read.
            if (c.state == Connection::State::Head && (what & (EPOLLIN | EPOLLOUT))) {
                readHead(c);
                continue;
            }
            if (what & (EPOLLHUP | EPOLLERR | EPOLLRDHUP)) {
                close(fd);
                continue;
            }
            if (what & EPOLLIN) {
                // A feed's client sends nothing more: anything read is dropped, an end closes it.
                char sink[512];
                const auto r = c.socket.receive(sink, sizeof sink);
                if (r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    close(fd);
                    continue;
                }
            }
            if ((what & EPOLLOUT) && !flush(c)) close(fd);
        }
        // The lists are swapped out under the lock and worked through after it is released, so
        // `add` and the workers never wait for socket work.
        std::vector<std::pair<Socket, std::string>> accepted;
        std::vector<std::pair<int, Opened>> decided;
        {
            std::lock_guard lock(inboxMutex_);
            accepted.swap(accepted_);
            decided.swap(decided_);
        }
        for (auto& [socket, read] : accepted) {
            const int fd = socket.fd();
            Connection& c = connections_[fd];
            c.fd = fd;
            c.socket = std::move(socket);
            c.in = std::move(read);
            // Registered before `readHead`, whose call to `watch` can only modify an existing
            // registration. The mask lacks EPOLLOUT, matching the initial `wantsOut`.
            epoll_event ev{};
            ev.events = EPOLLIN | EPOLLRDHUP;
            ev.data.fd = fd;
            ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
            // Bytes already read may hold the whole head: no readiness would come for them.
            if (!c.in.empty()) readHead(c);
        }
        for (auto& [fd, result] : decided)
            opened(fd, std::move(result));
        pump();
    }
}

// Compares only as many bytes as have come: "GET /ch" may still become a feed, "GET
// /changes?after=5" is one, and "GET /changesX" is not.
bool FeedLoop::mayBeFeed(std::string_view start) {
    const std::size_t seen = std::min(start.size(), kRoute.size());
    return start.compare(0, seen, kRoute.substr(0, seen)) == 0 &&
           (start.size() <= kRoute.size() || start[kRoute.size()] == '?' || start[kRoute.size()] == ' ');
}

// The request head, up to its empty line; the first bytes say whether it is a feed at all.
FeedLoop::Head FeedLoop::parseHead(const std::string& head) {
    Head out;
    const auto lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    if (const auto q = line.find("?after="); q != std::string::npos) {
        try {
            std::size_t used = 0;
            const std::string rest = line.substr(q + 7);
            // For "42 HTTP/1.1" two characters are used and a space follows, so 42 is accepted;
            // "42x" is refused.
            out.after = std::stoll(rest, &used);
            out.afterOk = used > 0 && (used == rest.size() || rest[used] == ' ' || rest[used] == '&');
        } catch (const std::exception&) {
        }
    }
    // `at` stands on the line break before a header, hence the steps of 2. The last header has no
    // break after it, as the caller cut the head off there.
    for (std::size_t at = lineEnd; at != std::string::npos && at < head.size();) {
        const auto next = head.find("\r\n", at + 2);
        const std::string header = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        at = next;
        const auto colon = header.find(':');
        if (colon == std::string::npos || lower(header.substr(0, colon)) != "authorization") continue;
        std::string value = header.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (value.rfind("Bearer ", 0) == 0) out.token = value.substr(7);
    }
    return out;
}

void FeedLoop::readHead(Connection& c) {
    const int fd = c.fd;
    bool failed = false;
    // No request bytes can be read until the handshake is done; until then each readiness event
    // comes back here to continue it.
    const bool secured = c.socket.handshake(failed);
    watch(c);
    if (failed) return close(fd);
    if (!secured) return;
    char buf[4096];
    // Reads until the socket would block, as a TLS layer can hold decrypted bytes that epoll knows
    // nothing of.
    for (;;) {
        const auto r = c.socket.receive(buf, sizeof buf);
        if (r > 0) {
            c.in.append(buf, static_cast<std::size_t>(r));
            if (c.in.size() > kMaxHead) break;
            continue;
        }
        if (r == 0) return close(fd);
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        return close(fd);
    }
    if (!mayBeFeed(c.in)) {
        // Every other request is served by a worker, which reads on from what is here.
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
        // Both are moved out before the erase, which destroys `c`. The descriptor has left epoll
        // by then, so the loop and the worker never both read it.
        std::string read = std::move(c.in);
        Socket socket = std::move(c.socket);
        connections_.erase(fd);
        socket.setBlocking(true);
        serve_(std::move(socket), std::move(read));
        return;
    }
    const auto end = c.in.find("\r\n\r\n");
    if (end == std::string::npos) {
        if (c.in.size() > kMaxHead) close(fd);
        return;
    }
    const Head head = parseHead(c.in.substr(0, end));
    c.in.clear();
    c.state = Connection::State::Deciding;
    if (!head.afterOk) {
        Opened refused;
        refused.status = 400;
        refused.error = "'after' is not a sequence number";
        opened(fd, std::move(refused));
        return;
    }
    // The look may block on the database, so it runs off the loop thread. The task copies what it
    // needs, as the Connection may be erased before it runs.
    work_([this, fd, token = head.token, after = head.after] {
        Opened result;
        try {
            result = open_(token, after);
        } catch (const std::exception& e) {
            // A failure must still produce a decision: `pump` applies its deadline only to Head,
            // so without one the connection would stay in Deciding.
            result.status = 503;
            result.error = "the database is not available";
        }
        {
            std::lock_guard lock(inboxMutex_);
            decided_.emplace_back(fd, std::move(result));
        }
        wake();
    });
}

void FeedLoop::opened(int fd, Opened result) {
    const auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    Connection& c = it->second;
    if (result.status != 200) {
        const std::string body = renderWire(Tree{{"error", result.error}});
        const char* reason = result.status == 401 ? "Unauthorized" : result.status == 400 ? "Bad Request"
                                                                                           : "Service Unavailable";
        c.out = "HTTP/1.1 " + std::to_string(result.status) + " " + reason +
                "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
        // Set before `flush`, which in this state returns false once the answer is fully sent and
        // so gets the connection closed.
        c.state = Connection::State::Closing;
        if (!flush(c)) close(fd);
        return;
    }
    c.state = Connection::State::Open;
    ++feeds_;
    c.uid = std::move(result.uid);
    c.pathless = result.pathless;
    c.after = result.reached;
    c.out = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
            "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    std::string events;
    if (result.reset) events = resetEvent(result.reached);
    for (const Change& ch : result.backlog)
        if (c.pathless || shows_(c.uid, ch)) events += sseOf(ch);
    if (!result.backlog.empty()) c.after = std::max(c.after, result.backlog.back().seq);
    // What arrived here between the worker's look and now.
    if (last_ > c.after) {
        bool missed = false;
        const auto since = feed_.after(c.after, std::chrono::milliseconds(0), missed);
        // Entries after this reader's place are no longer kept, so it gets a reset instead. With
        // `after` raised to `last_`, the loop below adds nothing.
        if (missed) {
            events += resetEvent(last_);
            c.after = last_;
        }
        // Stops at `last_` because `pump` sends what follows. With `after` at 40 and `last_` at
        // 43, this sends from 41 to 43; a 44 already in the feed would otherwise go out twice.
        for (const Change& ch : since)
            if (ch.seq > c.after && ch.seq <= last_ && (c.pathless || shows_(c.uid, ch)))
                events += sseOf(c.pathless ? Change{ch.seq, ch.database, {}} : ch);
        c.after = std::max(c.after, last_);
    }
    c.out += chunk(events.empty() ? ":\n\n" : events);
    if (!flush(c)) close(fd);
}

// New entries to every open feed, each filtered for its reader; quiet feeds get a comment.
void FeedLoop::pump() {
    std::vector<Change> fresh;
    const std::int64_t known = feed_.last();
    // Feeds opened before this process had read the log could not be told what they missed: they
    // read again from where the log is now.
    const bool firstRead = last_ < 0 && known >= 0;
    // The first known position becomes the start, with no older entries sent. If it is 90, a feed
    // that stands at 70 gets a reset to 90.
    if (last_ < 0) last_ = known;
    if (known > last_) {
        bool missed = false;
        fresh = feed_.after(last_, std::chrono::milliseconds(0), missed);
        if (missed) {
            // This loop fell behind what the feed keeps: its feeds reconnect and read on.
            std::vector<int> open;
            // Collected first, because `close` erases from the map being walked.
            for (auto& [fd, c] : connections_)
                if (c.state == Connection::State::Open) open.push_back(fd);
            for (int fd : open)
                close(fd);
            fresh.clear();
        }
        // The feed may have grown since `known` was read. If `known` is 12 and `fresh` runs to 13,
        // the next turn fetches 13 again and each feed's `after` skips it.
        last_ = known;
    }
    const auto now = Clock::now();
    std::vector<int> stale;
    for (auto& [fd, c] : connections_) {
        if (c.state == Connection::State::Head && now - c.since > kHeadSeconds) {
            stale.push_back(fd);
            continue;
        }
        if (c.state != Connection::State::Open) continue;
        std::string events;
        if (firstRead && c.after < last_) {
            events = resetEvent(last_);
            c.after = last_;
        }
        // Keeps the latest number per database: Main 11, Main 12 and World 13 become two events,
        // 12 and 13. Zero means no change.
        std::int64_t pathlessSeq[2] = {0, 0};
        for (const Change& ch : fresh) {
            if (ch.seq <= c.after) continue;
            if (c.pathless)
                pathlessSeq[ch.database == Database::Main ? 0 : 1] = ch.seq;
            else if (shows_(c.uid, ch))
                events += sseOf(ch);
        }
        // Without a session only the databases that changed are named, never a path.
        for (int db = 0; db < 2; ++db)
            if (pathlessSeq[db])
                events += sseOf(Change{pathlessSeq[db], db == 0 ? Database::Main : Database::World, {}});
        if (!fresh.empty()) c.after = std::max(c.after, fresh.back().seq);
        if (events.empty() && now - c.lastWrite >= kQuietSeconds) events = ":\n\n";
        if (events.empty()) continue;
        // A reader that takes its data too slowly is dropped, so its unsent bytes cannot grow
        // without end.
        if (c.out.size() > kMaxPending) {
            stale.push_back(fd);
            continue;
        }
        c.out += chunk(events);
        if (!flush(c)) stale.push_back(fd);
    }
    for (int fd : stale)
        close(fd);
}

// False when the connection is to be closed (its end, or a failed write).
bool FeedLoop::flush(Connection& c) {
    const int fd = c.fd;
    // A send may take only part, so just that part is erased; the rest waits for EPOLLOUT.
    while (!c.out.empty()) {
        const auto w = c.socket.send(c.out.data(), c.out.size());
        if (w > 0) {
            c.out.erase(0, static_cast<std::size_t>(w));
            c.lastWrite = Clock::now();
            continue;
        }
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        return false;
    }
    if (c.out.empty() && c.state == Connection::State::Closing) {
        ::shutdown(fd, SHUT_WR);
        return false;
    }
    watch(c);
    return true;
}

// EPOLLOUT is asked for only while something waits to be written: a socket is writable most of the
// time, and the loop would otherwise spin.
void FeedLoop::watch(Connection& c) {
    const bool wants = !c.out.empty() || c.socket.wantsWrite();
    if (wants == c.wantsOut) return;
    c.wantsOut = wants;
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP | (wants ? EPOLLOUT : 0u);
    ev.data.fd = c.fd;
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &ev);
}

} // namespace paw::cloud
