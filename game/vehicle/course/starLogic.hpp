#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A star the vehicle knocks loose: three contacts after that it goes.
class starLogic : public engine::Component {
public:
    int countCol = 0;
    bool startCount = false;
    bool once = false;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
