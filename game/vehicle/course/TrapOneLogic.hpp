#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

// A trap of one to three rams that push up the course in turn until the vehicle enters it.
class TrapOneLogic : public engine::Component {
public:
    // ---- set in the scene ----
    int numberOfRams = 1; // 1 to 3
    float delay1 = 0, delay2 = 0, delay3 = 0;
    float repeatRate = 11;
    float force = 0;
    std::array<engine::Ref<engine::Rigidbody2D>, 3> trap; // trap1 to trap3

    engine::Vector2 vectorPath;

    void awake() override;
    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void pushFrom(size_t ram, float delay);
};

} // namespace paw
