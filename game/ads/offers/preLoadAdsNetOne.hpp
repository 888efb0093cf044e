#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Loads a rewarded ad of the first network shortly after its scene opens, so the offers find one.
class preLoadAdsNetOne : public engine::Component {
public:
    static constexpr int matchDelay = 1, otherDelay = 2;

    // ---- set in the scene ----
    bool ismatchGame = false;

    void start() override;
};

} // namespace paw
