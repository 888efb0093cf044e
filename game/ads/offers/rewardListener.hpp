#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Kept for the scenes that still carry it; the ad mediator does its work now.
class rewardListener : public engine::Component {};

} // namespace paw
