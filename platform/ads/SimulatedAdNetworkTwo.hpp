/*
 * Declares the scripted network whose state is a set of loaded placements plus two flags, one
 * raised by a completed start and one held while an ad is on screen.
 */
#pragma once

#include "platform/ads/AdNetworkTwo.hpp"
#include "platform/ads/AdScript.hpp"

#include <map>

namespace paw::platform {

class AdScreen;

// Our own second network: a loaded placement holds the next scripted outcome until it is shown.
class SimulatedAdNetworkTwo final : public AdNetworkTwo {
public:
    explicit SimulatedAdNetworkTwo(AdScreen& screen) : screen_(&screen) {}
    // Counts from the next show(); an ad already up stays with the screen it was given to. The
    // screen is not owned.
    void setScreen(AdScreen& screen) { screen_ = &screen; }
    AdScript& script() { return script_; }

    void initialize(const std::string& gameId, bool testMode, std::function<void()> completed,
                    std::function<void(const std::string& error)> failed) override;
    bool isInitialized() const override { return initialized_; }
    bool isShowing() const override { return showing_; }
    void load(const std::string& placementId, std::function<void()> loaded,
              std::function<void(const std::string& error)> failed) override;
    void show(const std::string& placementId, const std::string& caption, ShowEvents events) override;

private:
    AdScreen* screen_;
    AdScript script_;
    bool initialized_ = false;
    // True from a successful show() until the screen reports the close.
    bool showing_ = false;
    // An entry means ready to show, or scripted to fail when shown.
    std::map<std::string, AdOutcome> loaded_;
};

} // namespace paw::platform
