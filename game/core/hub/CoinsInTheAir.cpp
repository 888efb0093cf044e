/*
 * Splits paying a reward from showing it: pay saves the coins through the hub and returns a shared
 * flight, whose count stays in the hub's coinsInTheAir until land or the destructor releases it.
 */
#include "game/core/hub/CoinsInTheAir.hpp"

#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

CoinsInTheAir::Flight CoinsInTheAir::pay(int amount) {
    int paid = 0;
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && amount > 0) {
        const int before = ReturnInfo::E3getInt(keys::coins, 0);
        // If 50 are paid but the saved balance rises by 30, the flight holds 30.
        hub->coinHandler("+", amount);
        // A balance at its ceiling took fewer.
        paid = ReturnInfo::E3getInt(keys::coins, 0) - before;
    }
    return std::make_shared<CoinsInTheAir>(paid);
}

CoinsInTheAir::CoinsInTheAir(int amount) : flying_(amount > 0 ? amount : 0) {
    ReturnInfo::coinsInTheAir += flying_;
}

CoinsInTheAir::~CoinsInTheAir() {
    release(flying_);
}

void CoinsInTheAir::land() {
    if (flying_ > 0) release(1);
}

void CoinsInTheAir::release(int coins) {
    flying_ -= coins;
    ReturnInfo::coinsInTheAir -= coins;
}

} // namespace paw
