/*
 * Plays an ad network from a script: a load asks for the next outcome, and a filled ad gets a
 * numbered entry that holds this outcome until show() acts on it. The caller's callbacks are
 * posted to the main thread instead of being run inside the request. Events have to be set between
 * load and show, because show() copies them once. Initializing, loading and showing also leave
 * lines in the script's record, and shown() reads its captions back from there.
 */
#include "platform/ads/SimulatedAdNetworkOne.hpp"

#include "platform/ads/AdScreen.hpp"

#include <spdlog/fmt/fmt.h>

namespace paw::platform {

namespace {
std::string_view formatName(AdNetworkOne::Format format) {
    return format == AdNetworkOne::Format::Rewarded ? "rewarded" : "interstitial";
}
} // namespace

// The prefix ends with a space, so the line "show rewarded coins" yields the caption "coins".
// Changing the text recorded by show() means changing this prefix too.
std::vector<std::string> SimulatedAdNetworkOne::shown(Format format) const {
    const std::string prefix = fmt::format("show {} ", formatName(format));
    std::vector<std::string> captions;
    for (const std::string& line : script_.records())
        if (line.starts_with(prefix)) captions.push_back(line.substr(prefix.size()));
    return captions;
}

void SimulatedAdNetworkOne::initialize(const Configuration& configuration, std::function<void()> completed) {
    ratings_.push_back(configuration.maxRating);
    script_.record(fmt::format("initialize {} testDevices={}", ratingName(configuration.maxRating),
                               configuration.testDeviceIds.size()));
    // On any other start result the callback is dropped and the caller hears nothing.
    if (script_.start() == AdStart::Completes) postToMainThread(std::move(completed));
}

void SimulatedAdNetworkOne::load(Format format, const std::string& unitId,
                                 std::function<void(Ad ad, const std::string& error)> done) {
    script_.record(fmt::format("load {} {}", formatName(format), unitId));
    // Asked for before the checks below, so a load refused as offline or for an empty unit id
    // still moves the script on.
    const AdOutcome outcome = script_.next();
    std::string error;
    if (!script_.online())
        error = "offline";
    else if (unitId.empty())
        error = "no unit id";
    else if (outcome == AdOutcome::NoFill)
        error = "no fill";
    else if (outcome == AdOutcome::NeverAnswers)
        return;
    Ad ad = 0;
    if (error.empty()) {
        // Ids start at 1, which leaves 0 to mean no ad. An ad scripted to fail on opening gets an
        // id as well; its failure appears only in show().
        ad = ++lastAd_;
        ads_[ad] = Held{format, outcome, {}};
    }
    postToMainThread([done = std::move(done), ad, error] { done(ad, error); });
}

bool SimulatedAdNetworkOne::canShow(Ad ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && !it->second.shown;
}

void SimulatedAdNetworkOne::setEvents(Ad ad, AdEvents events) {
    if (auto it = ads_.find(ad); it != ads_.end()) it->second.events = std::move(events);
}

void SimulatedAdNetworkOne::show(Ad ad, const std::string& caption, std::function<void()> earned) {
    auto it = ads_.find(ad);
    if (it == ads_.end() || it->second.shown) return;
    Held& held = it->second;
    // Set before the outcome is looked at, so even an ad that fails to open is spent: canShow()
    // turns false and a second show() returns silently.
    held.shown = true;
    script_.record(fmt::format("show {} {}", formatName(held.format), caption));
    // The events outlive the ad: the game may destroy it while it is on screen.
    const AdEvents events = held.events;
    auto call = [](const std::function<void()>& fn) {
        if (fn) postToMainThread(fn);
    };
    if (held.outcome == AdOutcome::FailsToOpen) {
        if (events.failedToOpen) postToMainThread([fn = events.failedToOpen] { fn("failed to open"); });
        return;
    }
    call(events.opened);
    call(events.impression);
    const bool rewarded = held.format == Format::Rewarded;
    screen_->showAd({"one", caption, rewarded, held.outcome == AdOutcome::Watched},
                    [events, earned = std::move(earned), rewarded, call](bool watchedToEnd) {
                        // The reward is posted ahead of the closed event. An interstitial, or a
                        // rewarded ad closed early, posts only the latter.
                        if (rewarded && watchedToEnd && earned) postToMainThread(earned);
                        call(events.closed);
                    });
}

} // namespace paw::platform
