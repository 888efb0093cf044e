#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The ad loading window's way out: when a load takes long its first child tells so, with a skip
// button that gives the request up.
class safetyAds : public engine::Component {
public:
    static constexpr float longTime = 6;

    void onEnable() override;
    void onDisable() override;

    void showLongTimeWindow();
    void onSkipLoadingAd();

private:
    void showFirstChild(bool shown);
};

} // namespace paw
