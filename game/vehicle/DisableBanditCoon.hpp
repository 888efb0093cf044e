/*
 * Applies the ArmedTrigger template to racoonSteel and adds nothing of its own.
 */
#pragma once

#include "game/vehicle/ArmedTrigger.hpp"
#include "game/vehicle/racoonSteel.hpp"

namespace paw {

class DisableBanditCoon : public ArmedTrigger<racoonSteel> {};

} // namespace paw
