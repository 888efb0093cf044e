#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Marks a level template; its count is not read.
class LevelQuibboFab : public engine::Component {
public:
    int PlayersAmountMultiply = 1;
};

} // namespace paw
