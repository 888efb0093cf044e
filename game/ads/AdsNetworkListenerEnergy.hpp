#pragma once

#include "engine/Component.hpp"

namespace paw {

// Hands the result of the rewarded energy ad to the energy offer while enabled.
// TODO(ads): not built yet
class AdsNetworkListenerEnergy : public engine::Component {};

} // namespace paw
