/*
 * Ties the ArmedTrigger template to the chicken, adding nothing of its own.
 */
#pragma once

#include "game/vehicle/course/ArmedTrigger.hpp"
#include "game/vehicle/course/chickLogic.hpp"

namespace paw {

class disableChick : public ArmedTrigger<chickLogic> {};

} // namespace paw
