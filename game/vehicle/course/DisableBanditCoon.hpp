/*
 * Ties the ArmedTrigger template to the raccoon creature, adding nothing of its own.
 */
#pragma once

#include "game/vehicle/course/ArmedTrigger.hpp"
#include "game/vehicle/course/racoonSteel.hpp"

namespace paw {

class DisableBanditCoon : public ArmedTrigger<racoonSteel> {};

} // namespace paw
