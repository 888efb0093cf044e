#pragma once

#include "engine/Component.hpp"

namespace paw {

// The watch-an-ad offers.
class WatchInterstitialAddYes : public engine::Component {
public:
    // TODO(ads): not built yet
    void onClickShowAddBuyMoreCoins() {}
};

} // namespace paw
