#include "cloud/server/ChangeNumbering.hpp"

#include "cloud/PostgresStore.hpp"

#include <spdlog/spdlog.h>

namespace paw::cloud {

ChangeNumbering::ChangeNumbering(std::string connection)
    : connection_(std::move(connection)), thread_([this] { run(); }) {}

ChangeNumbering::~ChangeNumbering() {
    stop();
}

void ChangeNumbering::committed() {
    {
        std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    asked_.notify_one();
}

void ChangeNumbering::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    asked_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void ChangeNumbering::run() {
    std::unique_ptr<PostgresStore> store;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        asked_.wait_for(lock, kPeriod, [this] { return wanted_ || stopping_; });
        if (stopping_) break;
        // Cleared before the pass begins: a commit after this asks for the next one.
        wanted_ = false;
        lock.unlock();
        try {
            if (!store || !store->connected()) store = PostgresStore::open(connection_);
            if (store) store->numberChanges();
        } catch (const std::exception& e) {
            // The database went away mid-pass (a restart): what is pending stays pending.
            spdlog::error("ChangeNumbering: {}; trying again", e.what());
            store.reset();
        }
        lock.lock();
        // No database: the pass is tried again after the period, not in a tight loop.
        if (!store) {
            wanted_ = true;
            asked_.wait_for(lock, kPeriod, [this] { return stopping_; });
        }
    }
}

} // namespace paw::cloud
