#pragma once

#include "platform/AdService.hpp"

#include <vector>

namespace paw::platform {

// Records the ratings set and the interstitials asked for; no interstitial is ready unless a test
// says so.
class HeadlessAdService final : public AdService {
public:
    void setMaxAdContentRating(AdContentRating rating) override { ratings_.push_back(rating); }
    bool isInterstitialReady() const override { return interstitialReady_; }
    void showInterstitial(std::string placement) override { interstitials_.push_back(std::move(placement)); }

    void setInterstitialReady(bool ready) { interstitialReady_ = ready; }
    const std::vector<AdContentRating>& ratings() const { return ratings_; }
    const std::vector<std::string>& interstitials() const { return interstitials_; }

private:
    bool interstitialReady_ = false;
    std::vector<AdContentRating> ratings_;
    std::vector<std::string> interstitials_;
};

} // namespace paw::platform
