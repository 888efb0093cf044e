#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Counts the coins picked up.
class onCoinPickupDo : public engine::Component {
public:
    int giveCoin = 0;

    int getCoin();
};

} // namespace paw
