/*
 * Plays a second ad network from a script, keyed by placement name instead of ad id. A successful
 * load stores the scripted outcome under its placement, and show() removes it, so one load allows
 * one show. The caller's callbacks are posted to the main thread, while the showing flag changes
 * directly in show() and in the screen's close callback.
 */
#include "platform/ads/SimulatedAdNetworkTwo.hpp"

#include "platform/ads/AdScreen.hpp"

#include <spdlog/fmt/fmt.h>

namespace paw::platform {

void SimulatedAdNetworkTwo::initialize(const std::string& gameId, bool testMode,
                                       std::function<void()> completed,
                                       std::function<void(const std::string& error)> failed) {
    script_.record(fmt::format("initialize {} test={}", gameId, testMode ? 1 : 0));
    switch (script_.start()) {
    case AdStart::Completes:
        // The flag is set inside the posted task, so isInitialized() stays false until the main
        // thread runs it, just before the callback.
        postToMainThread([this, completed = std::move(completed)] {
            initialized_ = true;
            completed();
        });
        break;
    case AdStart::Fails:
        postToMainThread([failed = std::move(failed)] { failed("start failed"); });
        break;
    case AdStart::NeverEnds:
        break;
    }
}

void SimulatedAdNetworkTwo::load(const std::string& placementId, std::function<void()> loaded,
                                 std::function<void(const std::string& error)> failed) {
    script_.record(fmt::format("load {}", placementId));
    const AdOutcome outcome = script_.next();
    // Tested before the offline check, so this outcome stays silent even without a connection.
    if (outcome == AdOutcome::NeverAnswers) return;
    if (!script_.online() || outcome == AdOutcome::NoFill) {
        postToMainThread([failed = std::move(failed), online = script_.online()] {
            failed(online ? "no fill" : "offline");
        });
        return;
    }
    // Loading a placement again before it is shown replaces the outcome held for it.
    loaded_[placementId] = outcome;
    postToMainThread(std::move(loaded));
}

void SimulatedAdNetworkTwo::show(const std::string& placementId, const std::string& caption,
                                 ShowEvents events) {
    script_.record(fmt::format("show {} {}", placementId, caption));
    auto it = loaded_.find(placementId);
    // An ad that fails to open is used up too, so the next show() of that placement fails as not
    // loaded until another load succeeds.
    if (it == loaded_.end() || it->second == AdOutcome::FailsToOpen) {
        if (it != loaded_.end()) loaded_.erase(it);
        postToMainThread([fn = events.failed] {
            if (fn) fn("not ready");
        });
        return;
    }
    // Copied out first, because erasing the entry invalidates the iterator.
    const AdOutcome outcome = it->second;
    loaded_.erase(it);
    showing_ = true;
    if (events.started) postToMainThread(events.started);
    screen_->showAd({"two", caption, true, outcome == AdOutcome::Watched},
                    [this, events, outcome](bool watchedToEnd) {
                        showing_ = false;
                        Completion how = watchedToEnd ? Completion::Completed : Completion::Skipped;
                        // Overrides both other results, however long the ad was watched.
                        if (outcome == AdOutcome::Undetermined) how = Completion::Undetermined;
                        if (events.completed) postToMainThread([fn = events.completed, how] { fn(how); });
                    });
}

} // namespace paw::platform
