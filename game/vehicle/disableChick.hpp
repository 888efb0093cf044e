/*
 * Binds the ArmedTrigger template to chickLogic and adds nothing itself.
 */
#pragma once

#include "game/vehicle/ArmedTrigger.hpp"
#include "game/vehicle/chickLogic.hpp"

namespace paw {

class disableChick : public ArmedTrigger<chickLogic> {};

} // namespace paw
