#pragma once

#include "engine/Component.hpp"

namespace paw {

// Counts the coins picked up.
class onCoinPickupDo : public engine::Component {
public:
    int giveCoin = 0;

    int getCoin();
};

} // namespace paw
