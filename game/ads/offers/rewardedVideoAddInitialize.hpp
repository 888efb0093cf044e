#pragma once

#include "engine/Component.hpp"

namespace paw {

// Kept for the scenes that still carry it; the ad mediator does its work now.
class rewardedVideoAddInitialize : public engine::Component {};

} // namespace paw
