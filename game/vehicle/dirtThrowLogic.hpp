#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"

namespace paw {

// The rear (left) wheel's sensor; the drive reads its flags every physics step.
class dirtThrowLogic : public engine::Component {
public:
    struct PerGame {
        bool isOnActualFloor = false;
        bool onBridgeL = false;
    };
    static inline engine::StateField<&PerGame::isOnActualFloor> isOnActualFloor;
    static inline engine::StateField<&PerGame::onBridgeL> onBridgeL;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;
};

} // namespace paw
