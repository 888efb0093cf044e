#pragma once

#include "game/vehicle/scenery/DisableAfter.hpp"

namespace paw {

// The zone that clears the butterflies once the vehicle has passed them.
class DisableButterflies : public DisableAfter {};

} // namespace paw
