#pragma once

#include "platform/ads/AdNetworkOne.hpp"
#include "platform/ads/AdScript.hpp"

#include <map>

namespace paw::platform {

class AdScreen;

// Our own first network: fill and failures come from the script, a shown ad goes to the screen.
class SimulatedAdNetworkOne final : public AdNetworkOne {
public:
    explicit SimulatedAdNetworkOne(AdScreen& screen) : screen_(&screen) {}
    void setScreen(AdScreen& screen) { screen_ = &screen; }
    AdScript& script() { return script_; }
    const std::vector<AdContentRating>& ratings() const { return ratings_; }
    // The captions of the ads of that format shown so far.
    std::vector<std::string> shown(Format format) const;

    void initialize(const Configuration& configuration, std::function<void()> completed) override;
    void load(Format format, const std::string& unitId,
              std::function<void(Ad ad, const std::string& error)> done) override;
    bool canShow(Ad ad) const override;
    void setEvents(Ad ad, AdEvents events) override;
    void show(Ad ad, const std::string& caption, std::function<void()> earned) override;
    void destroy(Ad ad) override { ads_.erase(ad); }

private:
    struct Held {
        Format format;
        AdOutcome outcome;
        AdEvents events;
        bool shown = false;
    };
    AdScreen* screen_;
    AdScript script_;
    std::vector<AdContentRating> ratings_;
    std::map<Ad, Held> ads_;
    Ad lastAd_ = 0;
};

} // namespace paw::platform
