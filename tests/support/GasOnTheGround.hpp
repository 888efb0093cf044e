#pragma once

#include "game/vehicle/GasButtonScript.hpp"
#include "game/vehicle/dirtThrowLogic.hpp"
#include "game/vehicle/dirtThrowLogicR.hpp"

namespace paw::test {

// A rider's pedal script: the gas held while a wheel is down and let go in the air, where holding
// it would turn the vehicle over. Call before each frame.
class GasOnTheGround {
public:
    explicit GasOnTheGround(GasButtonScript& gas) : gas_(gas) {}

    void beforeFrame() {
        const bool down = dirtThrowLogic::isOnActualFloor || dirtThrowLogicR::isOnActualFloorR;
        if (down == onGas_) return;
        onGas_ = down;
        if (onGas_)
            gas_.onPointerDown({});
        else
            gas_.onPointerUp({});
    }
    void release() {
        if (onGas_) gas_.onPointerUp({});
        onGas_ = false;
    }

private:
    GasButtonScript& gas_;
    bool onGas_ = false;
};

} // namespace paw::test
