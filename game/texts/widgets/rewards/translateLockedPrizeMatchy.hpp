#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The note on a match-game prize that is still locked, on its object's text.
class translateLockedPrizeMatchy : public engine::Component {
public:
    void start() override;
};

} // namespace paw
