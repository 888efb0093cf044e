#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The Quibbo game's former ad offer chooser; `watchAnAdWithReward` makes the offers now.
class AdShowLogicQuibbo : public engine::Component {
public:
    int addOffer = 0;

    void showRandomAddOffer() {}
};

} // namespace paw
