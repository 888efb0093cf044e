#include "game/core/behaviours/contacts/onCoinPickupDo.hpp"

#include <spdlog/spdlog.h>

namespace paw {

int onCoinPickupDo::getCoin() {
    ++giveCoin;
    spdlog::debug("onCoinPickupDo.getCoin: {} coins", giveCoin);
    return giveCoin;
}

} // namespace paw
