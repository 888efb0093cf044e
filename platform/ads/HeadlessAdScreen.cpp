/*
 * Wraps each scripted answer in a closure that runs at once or, while held, waits for finish.
 */
#include "platform/ads/HeadlessAdScreen.hpp"

namespace paw::platform {

void HeadlessAdScreen::showAd(const Ad& ad, std::function<void(bool watchedToEnd)> closed) {
    shown_.push_back(ad);
    answer([closed = std::move(closed), watched = ad.scriptedWatched] { closed(watched); });
}

void HeadlessAdScreen::showConsentForm(bool scriptedAccept, std::function<void(bool accepted)> answered) {
    answer([answered = std::move(answered), scriptedAccept] { answered(scriptedAccept); });
}

void HeadlessAdScreen::answer(std::function<void()> give) {
    if (held_)
        waiting_.push_back(std::move(give));
    else
        give();
}

void HeadlessAdScreen::finish() {
    // Moved out first, since a callback may show another ad and so add to waiting_ during the
    // loop.
    auto now = std::move(waiting_);
    waiting_.clear();
    for (auto& give : now)
        give();
}

} // namespace paw::platform
