#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// A trigger at a side wall: it turns bots back and ends mega rocks.
class pointAwayFabsWall : public engine::Component {
public:
    static constexpr float shift = 20;

    // ---- set in the scene ----
    bool isLeft = false;
    bool isStationary = false;

    engine::Vector2 passDirection;

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
