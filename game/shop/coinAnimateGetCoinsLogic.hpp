#pragma once

#include "engine/Component.hpp"

namespace paw {

// The coin counter; in the home it sits on "CoinsAnimate", where flying coins land.
class coinAnimateGetCoinsLogic : public engine::Component {
public:
    // TODO(shop): not built yet
    void delayedCoinSetStars() {}
    // TODO(shop): not built yet
    void setCoinsTextSimple() {}
};

} // namespace paw
