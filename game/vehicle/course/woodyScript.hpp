#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A log that rolls free once the vehicle or a ball hits it, and stops blocking 4 s later.
class woodyScript : public engine::Component {
public:
    bool once = false;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void freeAndFade();
};

} // namespace paw
