/*
 * Hands out scripted outcomes, logs and keeps records, and queues answers for the main thread.
 */
#include "platform/ads/AdScript.hpp"

#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

void AdScript::record(std::string line) {
    spdlog::debug("AdScript.record: {}", line);
    records_.push_back(std::move(line));
}

AdOutcome AdScript::next() {
    if (queued_.empty()) return default_;
    const AdOutcome outcome = queued_.front();
    queued_.pop_front();
    return outcome;
}

void postToMainThread(std::function<void()> action) {
    // With no world there is no queue, so the action is dropped uncalled.
    if (engine::World::exists()) engine::World::current().mainThread().enqueue(std::move(action));
}

} // namespace paw::platform
