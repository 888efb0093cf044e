#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Kept on the wheel object; it has nothing to do.
class startprizeRewardSpinBuyMore : public engine::Component {};

} // namespace paw
