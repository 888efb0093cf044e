#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"

namespace paw {

// The front (right) wheel's sensor; the drive reads its flags every physics step.
class dirtThrowLogicR : public engine::Component {
public:
    struct PerGame {
        bool isOnActualFloorR = false;
        bool onBridgeR = false;
    };
    static inline engine::StateField<&PerGame::isOnActualFloorR> isOnActualFloorR;
    static inline engine::StateField<&PerGame::onBridgeR> onBridgeR;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;
};

} // namespace paw
