#pragma once

#include <functional>
#include <string>

namespace paw::platform {

// Where a simulated ad or the consent form is seen. The scripted answers are what the headless
// screen gives; the window lets the player decide.
class AdScreen {
public:
    struct Ad {
        std::string network; // "one" or "two"
        std::string caption;
        bool rewarded = false;
        bool scriptedWatched = true;
    };
    virtual ~AdScreen() = default;
    virtual void showAd(const Ad& ad, std::function<void(bool watchedToEnd)> closed) = 0;
    virtual void showConsentForm(bool scriptedAccept, std::function<void(bool accepted)> answered) = 0;
    // An ad or the form is up.
    virtual bool showing() const = 0;
};

} // namespace paw::platform
