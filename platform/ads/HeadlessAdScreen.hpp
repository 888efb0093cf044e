#pragma once

#include "platform/ads/AdScreen.hpp"

#include <functional>
#include <vector>

namespace paw::platform {

// Answers at once with the scripted outcome. While held, the answers wait until finish(), so a
// test can look at the game while an ad is up.
class HeadlessAdScreen final : public AdScreen {
public:
    void showAd(const Ad& ad, std::function<void(bool watchedToEnd)> closed) override;
    void showConsentForm(bool scriptedAccept, std::function<void(bool accepted)> answered) override;
    bool showing() const override { return !waiting_.empty(); }

    void hold(bool held) { held_ = held; }
    // Gives every waiting answer.
    void finish();
    const std::vector<Ad>& shown() const { return shown_; }

private:
    void answer(std::function<void()> give);

    bool held_ = false;
    std::vector<std::function<void()>> waiting_;
    std::vector<Ad> shown_;
};

} // namespace paw::platform
