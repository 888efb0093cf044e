/*
 * Copies the database's change log into a bounded in-memory deque on a background thread, and
 * answers after() from that copy. run() moves last_ forward batch by batch, wakes the threads
 * waiting in after() and calls the wake callback. mutex_ guards the deque, last_ and the callback,
 * so a reader sees entries and last_ move together. When the database fails, run() connects again
 * and keeps last_.
 */
#include "cloud/server/ChangeFeed.hpp"

#include "cloud/PostgresStore.hpp"

#include <pqxx/pqxx>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw::cloud {

namespace {

constexpr int kBatch = 1000;
constexpr auto kPrunePeriod = std::chrono::hours(1);
constexpr std::chrono::microseconds kStopCheck{50'000};

// Only wakes the loop: what changed is read from the log.
class Wake final : public pqxx::notification_receiver {
public:
    explicit Wake(pqxx::connection_base& c) : pqxx::notification_receiver(c, PostgresStore::kChannel) {}
    void operator()(const std::string&, int) override {}
};

} // namespace

// The thread uses the other members as soon as it starts, so thread_ must stay the last one
// declared.
ChangeFeed::ChangeFeed(std::string connection, std::function<void(PostgresStore&)> hourly)
    : connection_(std::move(connection)), hourly_(std::move(hourly)), thread_([this] { run(); }) {}

ChangeFeed::~ChangeFeed() {
    stop();
}

void ChangeFeed::stop() {
    stopping_ = true;
    arrived_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::vector<Change> ChangeFeed::after(std::int64_t seq, std::chrono::milliseconds wait, bool& missed) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, wait, [&] { return stopping_ || (last_ >= 0 && last_ > seq); });
    // With entries 101 to 200 kept, seq 100 is served from here, while seq 99 is missed because
    // 101 > 100. With nothing kept yet and last_ at 500, seq 400 is missed too.
    missed = last_ >= 0 && seq < last_ && (recent_.empty() || recent_.front().seq > seq + 1);
    std::vector<Change> out;
    if (missed) return out;
    // The kept changes are in order: only the ones after `seq` are visited.
    const auto first = std::upper_bound(recent_.begin(), recent_.end(), seq,
                                        [](std::int64_t s, const Change& c) { return s < c.seq; });
    out.assign(first, recent_.end());
    return out;
}

std::int64_t ChangeFeed::last() {
    std::lock_guard lock(mutex_);
    return last_;
}

void ChangeFeed::onArrival(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void ChangeFeed::run() {
    // Set outside the retry loop: the first round prunes at once, and a reconnect does not restart
    // the hour.
    auto nextPrune = std::chrono::steady_clock::now();
    while (!stopping_) {
        try {
            auto store = PostgresStore::open(connection_);
            if (!store) throw StoreError("the database is not reachable");
            pqxx::connection listener(connection_);
            // Listening begins before the log is read, so a commit just after a read still cuts
            // the wait short.
            Wake wake(listener);
            {
                std::lock_guard lock(mutex_);
                // Only the first connection starts at the log's end; later ones go on from last_,
                // so changes made during an outage are still read.
                if (last_ < 0) last_ = store->lastChange();
            }
            while (!stopping_) {
                if (std::chrono::steady_clock::now() >= nextPrune) {
                    store->pruneChanges();
                    if (hourly_) hourly_(*store);
                    nextPrune = std::chrono::steady_clock::now() + kPrunePeriod;
                }
                std::int64_t from = 0;
                {
                    std::lock_guard lock(mutex_);
                    from = last_;
                }
                for (auto batch = store->changesAfter(from, kBatch); !batch.empty();
                     batch = store->changesAfter(from, kBatch)) {
                    from = batch.back().seq;
                    std::lock_guard lock(mutex_);
                    recent_.insert(recent_.end(), batch.begin(), batch.end());
                    while (recent_.size() > kKept)
                        recent_.pop_front();
                    last_ = from;
                    arrived_.notify_all();
                    // Runs with mutex_ held: a callback that calls after(), last() or onArrival()
                    // would deadlock.
                    if (wake_) wake_();
                }
                // Woken by a notification, else the log is read again after the poll period; short
                // waits let a stop end the loop at once.
                const auto nextPoll = std::chrono::steady_clock::now() + kPollPeriod;
                while (!stopping_ && std::chrono::steady_clock::now() < nextPoll &&
                       listener.await_notification(0, kStopCheck.count()) == 0) {
                }
            }
        } catch (const std::exception& e) {
            spdlog::error("ChangeFeed: {}; trying again", e.what());
            std::unique_lock lock(mutex_);
            arrived_.wait_for(lock, kPollPeriod, [this] { return stopping_.load(); });
        }
    }
}

} // namespace paw::cloud
