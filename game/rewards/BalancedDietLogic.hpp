#pragma once

#include "engine/Component.hpp"

namespace paw {

// The balanced-diet random event: a meal of chosen foods.
class BalancedDietLogic : public engine::Component {
public:
    // TODO(rewards): not built yet
    void GameDoneWinFailSet() {}
    // TODO(rewards): not built yet
    void countItemDropped(int /*item*/) {}
};

} // namespace paw
